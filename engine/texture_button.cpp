/*
 * Registers the image settings of the button and picks the image for its present state.
 */
#include "engine/texture_button.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void TextureButton::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<TextureButton>("TextureButton", "BaseButton")
        .setting("texture_normal", Kind::Image, &TextureButton::texture_normal, &TextureButton::set_texture_normal)
        .setting("texture_pressed", Kind::Image, &TextureButton::texture_pressed, &TextureButton::set_texture_pressed)
        .setting("texture_disabled", Kind::Image, &TextureButton::texture_disabled,
                 &TextureButton::set_texture_disabled);
}

// Disabled is tested before held, so it wins when both apply. A state without an image falls
// through to the next test, and the normal path is returned even when it is empty.
const std::string& TextureButton::current_texture() const {
    if (disabled() && !texture_disabled_.empty()) return texture_disabled_;
    if (is_pressed_down() && !texture_pressed_.empty()) return texture_pressed_;
    return texture_normal_;
}

}  // namespace orvik
