#pragma once

#include <cstdint>
#include <string>

#include "engine/label.hpp"
#include "frontend/font_cache.hpp"
#include "frontend/sdl_handles.hpp"

namespace orvik {

// A text turned into textures: its glyphs and, when asked for, their outline, both white so
// that colours are applied when drawing (a colour change costs no rasterising).
struct RenderedText {
    TextureHandle fill;
    TextureHandle outline;
    int fill_width = 0;  // pixels
    int fill_height = 0;
    int outline_width = 0;
    int outline_height = 0;
};

// Rasterises texts with the game's fonts. Lines break at line breaks in the text and, when a
// wrap width is given, where `wrap_lines` breaks them, measured with the very font that draws
// the fill, so the outline's lines match the fill's.
class TextRasteriser {
public:
    TextRasteriser(SDL_Renderer* renderer, FontCache& fonts);

    // An empty result for an empty text or when the font is missing. `wrap_px` 0: no wrapping.
    RenderedText render(const std::string& text, FontFace face, int pixel_size, int outline_px, Label::Align align,
                        int wrap_px = 0);
    // Texts rasterised so far; lets tests see the caches at work.
    uint64_t render_count() const { return render_count_; }

private:
    TextureHandle _render_one(TTF_Font* font, const std::string& text, Label::Align align, int& width, int& height);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    uint64_t render_count_ = 0;
};

}  // namespace orvik
