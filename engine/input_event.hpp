#pragma once

#include "engine/math.hpp"

namespace orvik {

// A pointer event in scene coordinates: the origin is the centre of the screen, y grows down.
struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMotion };

    Type type = Type::PointerDown;
    Vec2 position;
    int pointer = 0;  // finger index; the mouse is 0
};

// The app lifecycle, delivered to every node.
enum class Notification { QuitRequest, GoBackRequest, Paused, Resumed };

}  // namespace orvik
