/*
 * Adds a caption and its colours to the press handling of BaseButton; the fields are private, and
 * each setter passes its field and the new value through _set_drawn.
 */
#pragma once

#include <string>

#include "engine/base_button.hpp"

namespace orvik {

class ClassRegistry;

// A button drawn as a rounded panel with a caption (translated when it is a key).
class Button : public BaseButton {
public:
    using BaseButton::BaseButton;
    std::string_view class_name() const override { return "Button"; }
    static void register_class(ClassRegistry& registry);

    const std::string& text() const { return text_; }
    void set_text(std::string text) { _set_drawn(text_, std::move(text)); }
    int font_size() const { return font_size_; }
    void set_font_size(int size) { _set_drawn(font_size_, size); }
    const Color& font_color() const { return font_color_; }
    void set_font_color(const Color& color) { _set_drawn(font_color_, color); }
    const Color& color() const { return color_; }
    void set_color(const Color& color) { _set_drawn(color_, color); }

private:
    // Empty until set, so a new button has no caption.
    std::string text_;
    int font_size_ = 28;
    Color font_color_;
    // An opaque green; the fourth channel is alpha.
    Color color_{0.24, 0.42, 0.25, 1.0};
};

}  // namespace orvik
