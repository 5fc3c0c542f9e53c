#pragma once

#include <cstdint>
#include <string>

#include "frontend/text_rasteriser.hpp"

namespace orvik {

class Translation;

// The drawn text of one node (a label, a button's caption), kept while it does not change.
// It remembers the text as set (not translated), the translation's revision and the style it
// was rasterised for; an unchanged frame only compares them, so it neither rasterises nor allocates.
class TextTexture {
public:
    struct Style {
        FontFace face = FontFace::Regular;
        int font_size = 28;    // logical units
        int outline_size = 0;  // logical units
        Label::Align align = Label::Align::Center;
        double wrap_width = 0.0;    // logical units; 0: no wrapping
        float raster_scale = 1.0f;  // pixels per logical unit of the window

        bool operator==(const Style&) const = default;
    };

    // Rasterises again only when the text, the translation (its locale or texts) or the style
    // differ from the last time.
    void update(TextRasteriser& rasteriser, const std::string& text, const Translation* translation,
                const Style& style);

    const RenderedText& rendered() const { return rendered_; }
    const Style& style() const { return style_; }

private:
    bool valid_ = false;
    std::string text_;
    const Translation* translation_ = nullptr;
    uint64_t translation_revision_ = 0;
    Style style_;
    RenderedText rendered_;
};

}  // namespace orvik
