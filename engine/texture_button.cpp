#include "engine/texture_button.hpp"

namespace orvik {

const std::string& TextureButton::current_texture() const {
    if (disabled() && !texture_disabled_.empty()) return texture_disabled_;
    if (is_pressed_down() && !texture_pressed_.empty()) return texture_pressed_;
    return texture_normal_;
}

}  // namespace orvik
