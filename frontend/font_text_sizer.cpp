/*
 * Measures label text in pixels without drawing it: the font without outline decides where lines
 * break, then the widest line and the line count in the drawn font give the box. Both public
 * methods take their measuring function from _line_measure and the same wrap width, so a size and
 * a cut-word answer for one style rest on the same line breaks. Where no font is to be had, the
 * answers are an empty size and false.
 */
#include "frontend/font_text_sizer.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/log.hpp"

namespace orvik {

namespace {

// The view may lack a terminating zero, which SDL_ttf needs, hence the copy. A line that cannot be
// measured counts as 0 wide.
int line_width(TTF_Font* font, std::string_view line) {
    const std::string terminated(line);
    int width = 0;
    int height = 0;
    return TTF_SizeUTF8(font, terminated.c_str(), &width, &height) == 0 ? width : 0;
}

// The renderer wraps at whole pixels, and at one at least.
double wrap_pixels(const TextStyle& style) {
    // A width of 0.3 rounds to 0 and is lifted to 1, so a narrow width never turns into the 0 that
    // stands for no positive wrap width.
    return style.wrap_width > 0.0 ? std::max(1, static_cast<int>(std::lround(style.wrap_width))) : 0;
}

}  // namespace

FontTextSizer::TtfHold::TtfHold() : ok_(TTF_Init() == 0) {
    if (!ok_) log::line(std::string("Frontend: no text measure: ") + TTF_GetError());
}

FontTextSizer::TtfHold::~TtfHold() {
    if (ok_) TTF_Quit();
}

TextMeasure FontTextSizer::_line_measure(const TextStyle& style) {
    TTF_Font* fill =
        ttf_.ok() ? fonts_.get(style.bold ? FontFace::Bold : FontFace::Regular, style.font_size, 0) : nullptr;
    if (!fill) return {};
    // The function keeps the bare font pointer, so it may be used only while fonts_ holds that
    // font open.
    return [fill](std::string_view piece) { return double(line_width(fill, piece)); };
}

Vec2 FontTextSizer::size_of(std::string_view text, const TextStyle& style) {
    if (text.empty()) return {};
    // The rasteriser's sizes at the 1280 × 720 screen's scale: the fill font breaks the lines,
    // and an outlined text is drawn as wide as its outline.
    const TextMeasure measure = _line_measure(style);
    if (!measure) return {};
    const std::vector<std::string> lines = wrap_lines(text, wrap_pixels(style), measure);
    const FontFace face = style.bold ? FontFace::Bold : FontFace::Regular;
    TTF_Font* drawn = fonts_.get(face, style.font_size, style.outline_size);
    if (!drawn) return {};
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, line_width(drawn, line));
    // The last line takes a full font height and each earlier one a line skip: with height 30 and
    // skip 28, three lines make 30 + 2 × 28 = 86.
    const int height = TTF_FontHeight(drawn) + static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(drawn);
    return {double(width), double(height)};
}

bool FontTextSizer::cuts_word(std::string_view text, const TextStyle& style) {
    const TextMeasure measure = _line_measure(style);
    return measure && wrap_cuts_word(text, wrap_pixels(style), measure);
}

}  // namespace orvik
