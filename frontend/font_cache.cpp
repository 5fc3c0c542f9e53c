/*
 * Opens fonts on demand and keeps one per face, size and outline; callers get a pointer the cache
 * still owns.
 */
#include "frontend/font_cache.hpp"

#include <algorithm>
#include <string>

#include "engine/log.hpp"

namespace orvik {

FontCache::FontCache(std::filesystem::path content_dir) : content_dir_(std::move(content_dir)) {}

TTF_Font* FontCache::get(FontFace face, int pixel_size, int outline_px) {
    const auto face_index = static_cast<size_t>(face);
    // One failed open disables the face at every size, so the failure is logged once and not
    // retried each frame.
    if (face_missing_[face_index]) return nullptr;
    pixel_size = std::clamp(pixel_size, 1, 4096);
    outline_px = std::clamp(outline_px, 0, 1024);
    // The clamped size and outline each fit in 24 bits, so the packed fields cannot overlap.
    const uint64_t key = (uint64_t{face_index} << 48) | (uint64_t(pixel_size) << 24) | uint64_t(outline_px);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();

    const char* name = face == FontFace::Bold ? kBoldFile : kRegularFile;
    FontHandle font(TTF_OpenFont((content_dir_ / name).c_str(), pixel_size));
    if (!font) {
        face_missing_[face_index] = true;
        log::line(std::string("Frontend: cannot open the font ") + name + ": " + TTF_GetError());
        return nullptr;
    }
    // The outline is set on the font itself, hence its place in the key.
    TTF_SetFontOutline(font.get(), outline_px);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace orvik
