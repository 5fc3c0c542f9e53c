#pragma once

#include <SDL.h>
#include <array>

#include "engine/input_event.hpp"

namespace orvik {

// Turns SDL's events into what the scene tree understands: pointer events in scene
// coordinates (from the mouse and from fingers, through the letterbox) and the app lifecycle.
class InputMapper {
public:
    struct Action {
        enum class Kind { None, Pointer, Notify };
        Kind kind = Kind::None;
        InputEvent pointer;
        Notification notification = Notification::QuitRequest;
    };

    // Expects the coordinates SDL gives once the renderer has a logical size: mouse events in
    // logical units, finger events as fractions of the logical screen.
    Action map(const SDL_Event& event);

    static constexpr int kMaxFingers = 10;

private:
    Action _pointer(InputEvent::Type type, Vec2 position, int pointer) const;
    Action _finger(const SDL_TouchFingerEvent& finger, InputEvent::Type type);
    Action _window(const SDL_WindowEvent& window);
    // Paused once when the game goes out of sight, Resumed once when it is back.
    Action _set_active(bool active);

    bool active_ = true;
    // The fingers down, each in the slot that is its pointer index.
    std::array<SDL_FingerID, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> finger_down_{};
};

}  // namespace orvik
