/*
 * Compares what a node wants drawn with what was last drawn, and on a difference stores the new
 * key, converts logical units to window pixels and hands the translated text to the rasteriser.
 * The key holds the untranslated text, so an unchanged frame never calls the translation's lookup.
 */
#include "frontend/text_texture.hpp"

#include <algorithm>
#include <cmath>

#include "engine/translation.hpp"

namespace orvik {

void TextTexture::update(TextRasteriser& rasteriser, const std::string& text, const Translation* translation,
                         const Style& style) {
    const uint64_t revision = translation ? translation->revision() : 0;
    if (valid_ && translation == translation_ && revision == translation_revision_ && style == style_ &&
        text == text_) {
        return;
    }
    // Set before drawing, so an empty result is kept as well and not tried again until the key
    // changes.
    valid_ = true;
    text_ = text;
    translation_ = translation;
    translation_revision_ = revision;
    style_ = style;
    const int pixel_size = static_cast<int>(std::lround(style.font_size * style.raster_scale));
    const int outline_px = style.outline_size > 0
                               ? std::max(1, static_cast<int>(std::lround(style.outline_size * style.raster_scale)))
                               : 0;
    // Zero would mean no wrapping to the rasteriser, so a positive width stays at least 1: 0.4
    // units at scale 1 rounds to 0 and becomes 1.
    const int wrap_px =
        style.wrap_width > 0.0 ? std::max(1, static_cast<int>(std::lround(style.wrap_width * style.raster_scale))) : 0;
    rendered_ = rasteriser.render(translation ? translation->tr(text) : text, style.face, pixel_size, outline_px,
                                  style.align, wrap_px);
}

}  // namespace orvik
