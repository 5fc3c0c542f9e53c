/*
 * Turns a string into one or two white textures. Line breaks are settled first, against the fill
 * font, and the same broken string is then drawn once for the fill and once for the outline, both
 * through one surface-to-texture step. Failures leave the affected part of the result empty with
 * its sizes at 0.
 */
#include "frontend/text_rasteriser.hpp"

namespace orvik {

namespace {

int wrapped_align(Label::Align align) {
    switch (align) {
    case Label::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case Label::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case Label::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// The text with a line break wherever a line of at most `wrap_px` pixels ends.
std::string wrapped(TTF_Font* font, const std::string& text, int wrap_px) {
    const auto measure = [font](std::string_view piece) {
        // SDL_ttf reads up to a terminating zero, which a view into the middle of the text does
        // not have.
        const std::string terminated(piece);
        int width = 0;
        int height = 0;
        return TTF_SizeUTF8(font, terminated.c_str(), &width, &height) == 0 ? double(width) : 0.0;
    };
    std::string joined;
    for (const std::string& line : wrap_lines(text, wrap_px, measure)) {
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    return joined;
}

}  // namespace

TextRasteriser::TextRasteriser(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

RenderedText TextRasteriser::render(const std::string& text, FontFace face, int pixel_size, int outline_px,
                                    Label::Align align, int wrap_px) {
    RenderedText result;
    if (text.empty()) return result;
    // Counts a call once, whether or not it draws an outline, and also when the font then turns
    // out to be missing.
    ++render_count_;
    TTF_Font* fill_font = fonts_.get(face, pixel_size, 0);
    if (!fill_font) return result;
    const std::string lines = wrap_px > 0 ? wrapped(fill_font, text, wrap_px) : text;
    result.fill = _render_one(fill_font, lines, align, result.fill_width, result.fill_height);
    // An outline without its fill is never made, while a fill whose outline fails is still
    // returned.
    if (outline_px > 0 && result.fill) {
        if (TTF_Font* font = fonts_.get(face, pixel_size, outline_px)) {
            result.outline = _render_one(font, lines, align, result.outline_width, result.outline_height);
        }
    }
    return result;
}

TextureHandle TextRasteriser::_render_one(TTF_Font* font, const std::string& text, Label::Align align, int& width,
                                          int& height) {
    // The alignment is a setting kept on the font, which later calls may get again from the cache,
    // so it is set before each drawing. Wrap length 0 makes SDL_ttf break only at the newlines
    // already in the text.
    TTF_SetFontWrappedAlign(font, wrapped_align(align));
    const SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
    if (!surface) return nullptr;
    TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    width = surface->w;
    height = surface->h;
    return texture;
}

}  // namespace orvik
