/*
 * Keeps a star count and draws it on the star buttons. The star handlers, the script method and
 * the `counter` setting go through choose_stars, which limits the count before it is stored and
 * drawn; the rate button later reads the stored count.
 */
#include "game/slots/how_like_game.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "engine/os.hpp"
#include "engine/scene_tree.hpp"
#include "engine/texture_button.hpp"

namespace orvik {

namespace {
constexpr int stars_that_rate = 4;
}  // namespace

void HowLikeGame::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    auto builder = registry.add<HowLikeGame>("HowLikeGame", "Node2D");
    builder.setting("star_texture", Kind::Image, &HowLikeGame::star_texture)
        .setting("empty_star_texture", Kind::Image, &HowLikeGame::empty_star_texture)
        .setting("store_page_url", &HowLikeGame::store_page_url)
        .method("choose_stars", {MethodInfo::Arg::Number},
                [](HowLikeGame& prompt, const std::vector<Variant>& args) {
                    prompt.choose_stars(static_cast<int>(args.empty() ? 0 : args.front().as_int()));
                    return Variant();
                })
        .setting("counter", &HowLikeGame::counter, &HowLikeGame::choose_stars)
        .method("_on_RateButton_pressed", &HowLikeGame::_on_RateButton_pressed);
    for (int k = 1; k <= star_count; ++k) {
        // Gives the names _on_Star1_pressed to _on_Star5_pressed; k is captured by value because
        // the handler runs after the loop has ended.
        builder.method("_on_Star" + std::to_string(k) + "_pressed", {},
                       [k](HowLikeGame& prompt, const std::vector<Variant>&) {
                           prompt.choose_stars(k);
                           return Variant();
                       });
    }
}

void HowLikeGame::choose_stars(int count) {
    // A count of 7 becomes 5 and -2 becomes 0.
    counter_ = std::clamp(count, 0, star_count);
    _show_stars();
}

void HowLikeGame::_on_RateButton_pressed() {
    hide();
    // An untouched prompt still has 0 and stops here, as 3 does; 4 goes on to the store page.
    if (counter_ < stars_that_rate) return;
    if (Os* os = tree() ? tree()->services().os : nullptr) os->open_url(store_page_url);
}

void HowLikeGame::_show_stars() const {
    for (int k = 1; k <= star_count; ++k) {
        // With counter_ at 3, stars 1 to 3 get star_texture, 4 and 5 the empty one; a missing star
        // is skipped.
        if (auto* star = get_node_as<TextureButton>("Star" + std::to_string(k)))
            star->set_texture_normal(k <= counter_ ? star_texture : empty_star_texture);
    }
}

}  // namespace orvik
