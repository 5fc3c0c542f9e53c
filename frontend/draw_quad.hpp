#pragma once

#include <SDL.h>

#include "engine/math.hpp"

namespace orvik {

// Where a texture goes in a node's own units, relative to the node's origin.
struct LocalRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// Draws the texture over `rect` placed by the node's global transform (scene units, origin at
// the centre of the screen), rotated about the node's origin and tinted by `tint` (colour
// and alpha). A negative scale mirrors. Changes the texture's colour and alpha modulation.
void draw_quad(SDL_Renderer* renderer, SDL_Texture* texture, const Transform2D& transform, const LocalRect& rect,
               const Color& tint, SDL_RendererFlip flip = SDL_FLIP_NONE);

// The scene point that is at the logical screen point (the scene's origin is the centre).
Vec2 logical_to_scene(double x, double y);

}  // namespace orvik
