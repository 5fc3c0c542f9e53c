#pragma once

#include <string>
#include <string_view>

namespace orvik {

// SDL's video and events, and SDL_ttf, for as long as this lives. Several may live at once
// (SDL counts its users); the last one shuts SDL down.
class SdlLibrary {
public:
    // Offscreen draws without a display (screenshots, tests, benchmarks): it selects SDL's
    // offscreen video driver before SDL starts its video. Display needs a driver that shows
    // windows: without an X or Wayland session SDL falls back to a windowless one, and a game
    // run there would go on unseen, so that counts as not starting.
    enum class Video { Display, Offscreen };

    explicit SdlLibrary(Video video);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool ok() const { return ok_; }
    // Why SDL did not start, when it did not.
    const std::string& error() const { return error_; }

    // Whether windows made on SDL's video driver of this name can be seen.
    static bool shows_windows(std::string_view video_driver);

private:
    bool video_ = false;
    bool ttf_ = false;
    bool ok_ = false;
    std::string error_;
};

}  // namespace orvik
