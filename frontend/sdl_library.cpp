#include "frontend/sdl_library.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdlib>

#include "frontend/quiet_stderr.hpp"

namespace orvik {

namespace {

// SDL tries its drivers in turn, and the libraries of those that find nothing print why.
int start_video_quietly() {
    const QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace

SdlLibrary::SdlLibrary(Video video) {
    // A driver chosen before SDL's video starts is the one it uses; once running it stays.
    if (video == Video::Offscreen && SDL_WasInit(SDL_INIT_VIDEO) == 0) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (start_video_quietly() != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    video_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (video == Video::Display && !shows_windows(driver ? driver : "")) {
        error_ = std::string("no display to show the window on (SDL's video driver is ") + (driver ? driver : "none") +
                 ", which shows nothing: is DISPLAY or WAYLAND_DISPLAY set?)";
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    ok_ = true;
}

bool SdlLibrary::shows_windows(std::string_view video_driver) {
    // "evdev" is SDL's dummy video with real input devices.
    return !video_driver.empty() && video_driver != "offscreen" && video_driver != "dummy" && video_driver != "evdev";
}

SdlLibrary::~SdlLibrary() {
    if (ttf_) TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace orvik
