/*
 * Registers the caption and colour settings with their setters, so that a value set through the
 * registry goes through _set_drawn as well.
 */
#include "engine/button.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void Button::register_class(ClassRegistry& registry) {
    registry.add<Button>("Button", "BaseButton")
        .setting("text", &Button::text, &Button::set_text)
        .setting("font_size", &Button::font_size, &Button::set_font_size)
        .setting("font_color", &Button::font_color, &Button::set_font_color)
        .setting("color", &Button::color, &Button::set_color);
}

}  // namespace orvik
