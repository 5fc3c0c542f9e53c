#pragma once

#include <filesystem>

#include "engine/label.hpp"
#include "engine/text_size.hpp"
#include "frontend/font_cache.hpp"

namespace orvik {

// Texts measured with the fonts the renderer draws with, broken into lines as the rasteriser
// breaks them, so a box measured here is the box drawn at 1280 × 720. Needs no window: it holds
// SDL_ttf for as long as it lives. Without the font every text measures 0 × 0 (logged once).
class FontTextSizer : public TextSizer {
public:
    explicit FontTextSizer(const std::filesystem::path& content_dir) : fonts_(content_dir) {}

    Vec2 size_of(std::string_view text, const TextStyle& style) override;
    bool cuts_word(std::string_view text, const TextStyle& style) override;

private:
    // The width of a line in the fill font, which breaks the lines; empty without the font.
    TextMeasure _line_measure(const TextStyle& style);

    // SDL_ttf started before the fonts open and stopped after they close.
    class TtfHold {
    public:
        TtfHold();
        ~TtfHold();
        TtfHold(const TtfHold&) = delete;
        TtfHold& operator=(const TtfHold&) = delete;
        bool ok() const { return ok_; }

    private:
        bool ok_ = false;
    };

    TtfHold ttf_;
    FontCache fonts_;
};

}  // namespace orvik
