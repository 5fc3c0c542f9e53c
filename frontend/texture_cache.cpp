/*
 * Looks a path up in the map first and reads the disk only for one not seen before, keeping the
 * outcome either way.
 */
#include "frontend/texture_cache.hpp"

#include <SDL_image.h>

#include "engine/log.hpp"

namespace orvik {

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path content_dir)
    : renderer_(renderer), content_dir_(std::move(content_dir)) {}

const TextureCache::Image* TextureCache::get(std::string_view path) {
    if (path.empty()) return nullptr;
    if (const auto found = images_.find(path); found != images_.end()) {
        return found->second.texture ? &found->second : nullptr;
    }
    ++loads_;
    // The entry goes in before loading, so a failure leaves one with a null texture, which later
    // lookups answer with null. Entries are never erased and the map does not move them when it
    // grows, so returned pointers last as long as the cache.
    Image& image = images_[std::string(path)];
    const std::filesystem::path file = content_dir_ / path;
    const SurfaceHandle surface(IMG_Load(file.c_str()));
    if (surface) image.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!image.texture) {
        log::line("Frontend: cannot load the image " + std::string(path) + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(image.texture.get(), SDL_BLENDMODE_BLEND);
    image.width = surface->w;
    image.height = surface->h;
    return &image;
}

}  // namespace orvik
