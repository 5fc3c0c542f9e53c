#include "frontend/sdl_library.hpp"

#include <cstdlib>

#include <SDL.h>
#include <SDL_ttf.h>

namespace orvik {

SdlLibrary::SdlLibrary(Video video) {
    // A driver chosen before SDL's video starts is the one it uses; once running it stays.
    if (video == Video::Offscreen && SDL_WasInit(SDL_INIT_VIDEO) == 0) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    video_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    ok_ = true;
}

SdlLibrary::~SdlLibrary() {
    if (ttf_) TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace orvik
