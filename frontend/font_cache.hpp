#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <unordered_map>

#include "frontend/sdl_handles.hpp"

namespace orvik {

enum class FontFace { Regular, Bold };

// The game's type (DejaVu Sans from the content folder's fonts/) opened once per face, pixel
// size and outline width: an outline is a setting of an open font, and changing it would
// throw away that font's rendered glyphs every time a label with another outline is drawn.
class FontCache {
public:
    explicit FontCache(std::filesystem::path content_dir);

    // Null, logged once per face, when the font file does not open.
    TTF_Font* get(FontFace face, int pixel_size, int outline_px);

    static constexpr const char* kRegularFile = "fonts/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "fonts/DejaVuSans-Bold.ttf";

private:
    std::filesystem::path content_dir_;
    std::unordered_map<uint64_t, FontHandle> fonts_;
    std::array<bool, 2> face_missing_{};
};

}  // namespace orvik
