#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/string_hash.hpp"
#include "frontend/sdl_handles.hpp"

namespace orvik {

// Images of the content folder as textures, each loaded once by its path. An image that
// does not load is logged once and stays missing (drawn as nothing) for the run.
class TextureCache {
public:
    struct Image {
        TextureHandle texture;
        int width = 0;
        int height = 0;
    };

    TextureCache(SDL_Renderer* renderer, std::filesystem::path content_dir);

    // Null for an empty path and for an image that does not load.
    const Image* get(std::string_view path);
    // How many images were read from disk; lets tests see that nothing loads twice.
    int loads() const { return loads_; }

private:
    SDL_Renderer* renderer_;
    std::filesystem::path content_dir_;
    std::unordered_map<std::string, Image, StringHash, std::equal_to<>> images_;
    int loads_ = 0;
};

}  // namespace orvik
