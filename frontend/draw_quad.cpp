/*
 * Converts a rectangle in node units to a screen rectangle by scaling it, shifting it to the
 * node's origin and moving the scene's centre to the middle of the logical screen. Mirroring is
 * resolved into flips and positions first, so SDL gets only positive sizes; logical_to_scene()
 * undoes just the centre shift.
 */
#include "frontend/draw_quad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/video_window.hpp"

namespace orvik {

namespace {

constexpr double kCentreX = VideoWindow::kLogicalWidth / 2.0;
constexpr double kCentreY = VideoWindow::kLogicalHeight / 2.0;

// Clamping comes before the cast, which would otherwise wrap values above 1; 0.5 becomes 128.
Uint8 channel(double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); }

}  // namespace

void draw_quad(SDL_Renderer* renderer, SDL_Texture* texture, const Transform2D& transform, const LocalRect& rect,
               const Color& tint, SDL_RendererFlip flip) {
    if (!texture || tint.a <= 0.0 || rect.width <= 0.0 || rect.height <= 0.0) return;
    double x = rect.x;
    double y = rect.y;
    int flips = flip;
    // A mirrored axis flips the picture and places the rectangle on the other side of the origin.
    if (transform.scale.x < 0.0) {
        flips ^= SDL_FLIP_HORIZONTAL;
        // A rectangle from -10 to 20 mirrors to -20 to 10, so its new left edge is -20.
        x = -(rect.x + rect.width);
    }
    if (transform.scale.y < 0.0) {
        flips ^= SDL_FLIP_VERTICAL;
        y = -(rect.y + rect.height);
    }
    const double sx = std::abs(transform.scale.x);
    const double sy = std::abs(transform.scale.y);
    const SDL_FRect dst{static_cast<float>(transform.origin.x + kCentreX + x * sx),
                        static_cast<float>(transform.origin.y + kCentreY + y * sy), static_cast<float>(rect.width * sx),
                        static_cast<float>(rect.height * sy)};
    if (dst.w <= 0.0f || dst.h <= 0.0f) return;
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    if (transform.rotation == 0.0 && flips == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        return;
    }
    // SDL takes the pivot relative to the target's top left corner; negating the scaled corner
    // offset gives the node's origin.
    const SDL_FPoint pivot{static_cast<float>(-x * sx), static_cast<float>(-y * sy)};
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, transform.rotation * 180.0 / std::numbers::pi, &pivot,
                      static_cast<SDL_RendererFlip>(flips));
}

Vec2 logical_to_scene(double x, double y) { return {x - kCentreX, y - kCentreY}; }

}  // namespace orvik
