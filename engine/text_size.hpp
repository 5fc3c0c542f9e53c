#pragma once

#include <string_view>

#include "engine/math.hpp"

namespace orvik {

// How a text is set: the face, its size, the outline around its glyphs and the wrap width, all in
// the node's own units.
struct TextStyle {
    bool bold = false;  // button captions
    int font_size = 28;
    int outline_size = 0;
    double wrap_width = 0.0;  // 0 or below: no wrapping
};

// The size of the box a text is drawn in, at the 1280 × 720 screen's scale, by the layout the
// renderer draws with; the front end measures with the game's fonts.
class TextSizer {
public:
    virtual ~TextSizer() = default;
    // An empty text takes no room.
    virtual Vec2 size_of(std::string_view text, const TextStyle& style) = 0;
    // Whether the text's wrapping cuts one of its words between two letters.
    virtual bool cuts_word(std::string_view text, const TextStyle& style) = 0;
};

}  // namespace orvik
