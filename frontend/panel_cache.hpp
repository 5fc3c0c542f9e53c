#pragma once

#include <cstdint>
#include <unordered_map>

#include "frontend/sdl_handles.hpp"

namespace orvik {

// The look of a Button: a rounded panel and its soft shadow, painted once per pixel size.
// Both are greys (the panel white at the top, shading down to a darker rim), so one texture
// serves every colour: the button's colour is applied when drawing.
class PanelCache {
public:
    struct Panel {
        TextureHandle body;
        TextureHandle shadow;
        int shadow_margin = 0;  // pixels the shadow reaches past the panel on each side
    };

    explicit PanelCache(SDL_Renderer* renderer);

    // Null for an empty size. `raster_scale` (pixels per logical unit) sets the corner radius,
    // rim and shadow width in pixels, so a panel looks the same at any window size.
    const Panel* get(int width_px, int height_px, float raster_scale);
    // Panels painted so far.
    int paints() const { return paints_; }

private:
    Panel _paint(int width_px, int height_px, float raster_scale) const;

    SDL_Renderer* renderer_;
    float raster_scale_ = 0.0f;
    std::unordered_map<uint64_t, Panel> panels_;
    int paints_ = 0;
};

}  // namespace orvik
