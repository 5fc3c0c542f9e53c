#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// A text, one line unless `wrap_width` is above 0: then it is broken into lines no wider than
// that (in the label's own units) by the renderer, which measures with the font it draws with.
// A text that is a translation key is shown translated.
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
    // 0 (or below): one line per line break of the text.
    double wrap_width() const { return wrap_width_; }
    void set_wrap_width(double width) { _set_drawn(wrap_width_, width); }

private:
    std::string text_;
    Color font_color_;
    Color outline_color_{0.0, 0.0, 0.0, 1.0};
    int outline_size_ = 0;
    int font_size_ = 28;
    Align align_ = Align::Center;
    double wrap_width_ = 0.0;
};

// The width of a piece of text, in whatever unit the caller wraps in.
using TextMeasure = std::function<double(std::string_view)>;

// Breaks `text` into lines no wider than `max_width` by `measure`: at its line breaks, and at
// spaces (a run of spaces where a line breaks is dropped). A word wider than a line is cut
// between two UTF-8 characters, never inside one, and every line holds at least one character.
// With `max_width` 0 or below only the line breaks break.
std::vector<std::string> wrap_lines(std::string_view text, double max_width, const TextMeasure& measure);
// Whether `wrap_lines` cuts a word of `text` in two: a player reads its halves as two words.
bool wrap_cuts_word(std::string_view text, double max_width, const TextMeasure& measure);

// Where a line `width` wide starts, from the label's origin, by the label's alignment: the
// renderer draws it there and the layout check measures it there.
double line_start(Label::Align align, double width);

}  // namespace orvik
