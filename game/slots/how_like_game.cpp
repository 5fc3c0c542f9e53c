#include "game/slots/how_like_game.hpp"

#include <algorithm>

#include "engine/os.hpp"
#include "engine/scene_tree.hpp"
#include "engine/texture_button.hpp"

namespace orvik {

namespace {
constexpr int stars_that_rate = 4;
}  // namespace

void HowLikeGame::choose_stars(int count) {
    counter_ = std::clamp(count, 0, star_count);
    _show_stars();
}

void HowLikeGame::_on_RateButton_pressed() {
    hide();
    if (counter_ < stars_that_rate) return;
    if (Os* os = tree() ? tree()->services().os : nullptr) os->open_url(store_page_url_);
}

void HowLikeGame::_show_stars() const {
    for (int k = 1; k <= star_count; ++k) {
        if (auto* star = get_node_as<TextureButton>("Star" + std::to_string(k)))
            star->set_texture_normal(k <= counter_ ? star_texture_ : empty_star_texture_);
    }
}

}  // namespace orvik
