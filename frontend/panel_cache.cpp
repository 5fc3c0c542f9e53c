/*
 * Paints a rounded grey panel and its soft black shadow pixel by pixel, uploads both as textures
 * and keeps them by size. get looks a size up and calls _paint on a miss; _paint turns each
 * pixel's signed distance from the panel's edge into coverage, rim and shadow strength. The cache
 * holds one raster scale at a time: a change of scale drops the panels, and with them what earlier
 * calls returned pointers to.
 */
#include "frontend/panel_cache.hpp"

#include <algorithm>
#include <cmath>

namespace orvik {

namespace {

// Rises from 0 at edge0 to 1 at edge1, level at both ends: halfway gives 0.5, a quarter of the way
// about 0.16.
double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Signed distance from a point (relative to the centre) to a rounded rectangle of the given
// half extents and corner radius: negative inside.
double rounded_rect_distance(double x, double y, double half_w, double half_h, double radius) {
    // With half extents 50 × 20 and radius 10, the point (60, 0) has qx 20 and qy -10, so it lies
    // 20 + 0 - 10 = 10 outside. The centre has qx -40 and qy -10, which gives 0 - 10 - 10 = -20.
    const double qx = std::abs(x) - half_w + radius;
    const double qy = std::abs(y) - half_h + radius;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

Uint8 to_byte(double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); }

TextureHandle to_texture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TextureHandle texture(SDL_CreateTextureFromSurface(renderer, surface));
    // Blending lets the rounded corners and the shadow's fade show what lies beneath.
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

PanelCache::PanelCache(SDL_Renderer* renderer) : renderer_(renderer) {}

const PanelCache::Panel* PanelCache::get(int width_px, int height_px, float raster_scale) {
    if (width_px <= 0 || height_px <= 0) return nullptr;
    if (raster_scale != raster_scale_) {
        // The window was resized: the old sizes will not come back soon.
        panels_.clear();
        raster_scale_ = raster_scale;
    }
    // Width in the high 32 bits and height in the low ones, so 200 × 50 and 50 × 200 get different
    // keys.
    const uint64_t key = (uint64_t(uint32_t(width_px)) << 32) | uint32_t(height_px);
    if (const auto found = panels_.find(key); found != panels_.end()) return &found->second;
    ++paints_;
    // Later insertions leave the returned pointer valid, since an unordered_map does not move its
    // elements when it grows.
    return &panels_.emplace(key, _paint(width_px, height_px, raster_scale)).first->second;
}

PanelCache::Panel PanelCache::_paint(int width_px, int height_px, float raster_scale) const {
    const double w = width_px;
    const double h = height_px;
    // The smallest limit wins: at scale 1 a 200 × 50 panel gets min(16, 22, 100) = 16, and one 100
    // high stops at 22. Half the width keeps the corners of a narrow panel from overlapping.
    const double radius = std::min({h * 0.32, 22.0 * raster_scale, w / 2.0});
    const double rim = std::max(1.0, 2.5 * raster_scale);
    Panel panel;
    panel.shadow_margin = static_cast<int>(std::ceil(12.0 * raster_scale));

    const SurfaceHandle body(SDL_CreateRGBSurfaceWithFormat(0, width_px, height_px, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!body) return panel;
    for (int y = 0; y < height_px; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(body->pixels) + y * body->pitch);
        const double py = y + 0.5 - h / 2.0;
        // Full colour at the top, a little darker towards the bottom, like light from above.
        const double shade = 1.0 - 0.2 * smoothstep(0.25, 1.0, (y + 0.5) / h);
        for (int x = 0; x < width_px; ++x) {
            const double d = rounded_rect_distance(x + 0.5 - w / 2.0, py, w / 2.0, h / 2.0, radius);
            // Coverage is 1 from half a pixel inside the edge, 0.5 on it and 0 from half a pixel
            // outside, which smooths the outline.
            const double alpha = std::clamp(0.5 - d, 0.0, 1.0);
            // At scale 1 the rim is 2.5 pixels wide, and the mix goes from 0 to 1 between 3.5 and
            // 2.5 pixels inside the edge.
            const double rim_mix = smoothstep(-rim - 1.0, -rim, d);
            const double grey = shade * (1.0 - 0.32 * rim_mix);
            const Uint8 g = to_byte(grey);
            row[x] = SDL_MapRGBA(body->format, g, g, g, to_byte(alpha));
        }
    }
    panel.body = to_texture(renderer_, body.get());

    const int margin = panel.shadow_margin;
    const int sw = width_px + 2 * margin;
    const int sh = height_px + 2 * margin;
    const SurfaceHandle shadow(SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shadow) return panel;
    for (int y = 0; y < sh; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shadow->pixels) + y * shadow->pitch);
        for (int x = 0; x < sw; ++x) {
            // The surface is larger by the margin, but the shape keeps the panel's own half
            // extents, so the margin is room for the fade.
            const double d = rounded_rect_distance(x + 0.5 - sw / 2.0, y + 0.5 - sh / 2.0, w / 2.0, h / 2.0, radius);
            // With a margin of 12 the alpha is 0.42 from 6 pixels inside the edge inwards, and
            // falls to 0 at 12 pixels outside.
            const double alpha = 0.42 * (1.0 - smoothstep(-margin * 0.5, double(margin), d));
            row[x] = SDL_MapRGBA(shadow->format, 0, 0, 0, to_byte(alpha));
        }
    }
    panel.shadow = to_texture(renderer_, shadow.get());
    return panel;
}

}  // namespace orvik
