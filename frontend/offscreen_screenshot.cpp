/*
 * Opens an offscreen window with a renderer on it, then on request draws the scene tree and writes
 * the window's picture to a PNG.
 */
#include "frontend/offscreen_screenshot.hpp"

namespace orvik {

OffscreenScreenshot::OffscreenScreenshot(const std::filesystem::path& content_dir)
    : sdl_(SdlLibrary::Video::Offscreen), window_(sdl_, VideoWindow::Kind::Offscreen, "Orvik") {
    if (is_open()) renderer_ = std::make_unique<CanvasRenderer>(window_.renderer(), content_dir);
}

bool OffscreenScreenshot::save(SceneTree& tree, const std::filesystem::path& file, std::string& error) {
    if (!is_open()) {
        error = "no screenshots: " + window_.error();
        return false;
    }
    // renderer_ is made only when the window opened, so the check above must come first.
    renderer_->draw(tree);
    return window_.save_png(file, error);
}

}  // namespace orvik
