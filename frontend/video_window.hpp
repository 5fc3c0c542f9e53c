#pragma once

#include <filesystem>
#include <string>

#include "frontend/sdl_handles.hpp"

namespace orvik {

class SdlLibrary;

// A window and its renderer showing one logical screen of 1280 x 720 units, letterboxed to
// whatever size the window has, on an SdlLibrary that outlives it.
class VideoWindow {
public:
    // Display: a resizable window with a vsync'd hardware renderer (software when there is
    // none). Offscreen: a hidden window of exactly one logical screen with the software
    // renderer, whose pixels can be read back.
    enum class Kind { Display, Offscreen };

    // Without a started SDL there is no window, and `error` tells why SDL did not start.
    VideoWindow(const SdlLibrary& sdl, Kind kind, const std::string& title);

    bool is_open() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    // Writes what was drawn since the last clear as a PNG. False, with `error`, when it cannot.
    bool save_png(const std::filesystem::path& file, std::string& error) const;

    static constexpr int kLogicalWidth = 1280;
    static constexpr int kLogicalHeight = 720;

private:
    WindowHandle window_;
    RendererHandle renderer_;
    std::string error_;
};

}  // namespace orvik
