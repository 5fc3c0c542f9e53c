#pragma once

#include "engine/math.hpp"

namespace orvik {

// A node that takes pointer presses (a button). The tree gives a press to the topmost target
// that accepts it, and sends the matching release and motion to that same target.
class PressTarget {
public:
    virtual ~PressTarget() = default;
    // Visible in the tree, enabled and under the pointer.
    virtual bool accepts_press(Vec2 scene_position) const = 0;
    virtual void _pointer_down(Vec2 scene_position) = 0;
    // `inside`: the release happened over this same target.
    virtual void _pointer_up(Vec2 scene_position, bool inside) = 0;
    virtual void _pointer_motion(Vec2 /*scene_position*/) {}
};

}  // namespace orvik
