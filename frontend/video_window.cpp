#include "frontend/video_window.hpp"

#include <SDL_image.h>

#include "frontend/sdl_library.hpp"

namespace orvik {

VideoWindow::VideoWindow(const SdlLibrary& sdl, Kind kind, const std::string& title) {
    if (!sdl.ok()) {
        error_ = sdl.error();
        return;
    }
    // Textures are scaled by the letterbox; smooth scaling keeps icons and text clean.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Offscreen, the software renderer draws straight into the window's memory; otherwise SDL
    // would bring up an OpenGL stack just to hold that memory.
    if (kind == Kind::Offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 flags = kind == Kind::Display ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalWidth,
                                   kLogicalHeight, flags));
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    if (kind == Kind::Display) {
        SDL_SetWindowMinimumSize(window_.get(), kLogicalWidth / 4, kLogicalHeight / 4);
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        error_ = std::string("cannot create a renderer: ") + SDL_GetError();
        return;
    }
    SDL_RenderSetLogicalSize(renderer_.get(), kLogicalWidth, kLogicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

bool VideoWindow::save_png(const std::filesystem::path& file, std::string& error) const {
    if (!renderer_) {
        error = error_;
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
        error = std::string("cannot read the screen: ") + SDL_GetError();
        return false;
    }
    SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
    // A full disk shows only when the buffered bytes are flushed, so the close is checked too.
    const bool written = out && IMG_SavePNG_RW(pixels.get(), out, 0) == 0;
    const bool closed = out && SDL_RWclose(out) == 0;
    if (!written || !closed) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace orvik
