#pragma once

#include <string>

#include "engine/math.hpp"

namespace orvik {

class Button;
class Label;
class Node2D;

// The desktop stand-ins draw their own screens (the video overlay, the store's confirmation,
// the leaderboard panel) from engine nodes, with no content files behind them.

// A centred line of text at height `y` of `parent`.
Label& add_overlay_label(Node2D& parent, std::string name, std::string text, double y, int font_size,
                         Color color = {1.0, 1.0, 1.0, 1.0});
// A flat coloured press area: a backdrop that takes the taps meant for the screen below, a card
// or a button.
Button& add_overlay_panel(Node2D& parent, std::string name, Vec2 position, Vec2 size, Color color);

}  // namespace orvik
