#pragma once

#include <string>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// A line of text. A text that is a translation key is shown translated.
class Label : public Node2D {
public:
    enum class Align { Left, Center, Right };

    using Node2D::Node2D;
    std::string_view class_name() const override { return "Label"; }
    static void register_class(ClassRegistry& registry);

    const std::string& text() const { return text_; }
    void set_text(std::string text) { _set_drawn(text_, std::move(text)); }
    // The text as the player reads it: translated in the current language when it is a key.
    std::string displayed_text() const;

    const Color& font_color() const { return font_color_; }
    void set_font_color(const Color& color) { _set_drawn(font_color_, color); }
    const Color& outline_color() const { return outline_color_; }
    void set_outline_color(const Color& color) { _set_drawn(outline_color_, color); }
    int outline_size() const { return outline_size_; }
    void set_outline_size(int size) { _set_drawn(outline_size_, size); }
    int font_size() const { return font_size_; }
    void set_font_size(int size) { _set_drawn(font_size_, size); }
    Align align() const { return align_; }
    void set_align(Align align) { _set_drawn(align_, align); }

private:
    std::string text_;
    Color font_color_;
    Color outline_color_{0.0, 0.0, 0.0, 1.0};
    int outline_size_ = 0;
    int font_size_ = 28;
    Align align_ = Align::Center;
};

}  // namespace orvik
