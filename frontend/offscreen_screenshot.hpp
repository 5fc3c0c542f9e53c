#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/canvas_renderer.hpp"
#include "frontend/sdl_library.hpp"
#include "frontend/video_window.hpp"

namespace orvik {

class SceneTree;

// Pictures of the scene tree as the window would show them, without a display: SDL's
// offscreen video driver and the software renderer, one logical screen of 1280 x 720 pixels.
class OffscreenScreenshot {
public:
    explicit OffscreenScreenshot(const std::filesystem::path& content_dir);

    bool is_open() const { return window_.is_open(); }

    // Draws the tree as it is now and writes it as a PNG. False, with `error`, when it cannot.
    bool save(SceneTree& tree, const std::filesystem::path& file, std::string& error);

private:
    SdlLibrary sdl_;
    VideoWindow window_;
    std::unique_ptr<CanvasRenderer> renderer_;
};

}  // namespace orvik
