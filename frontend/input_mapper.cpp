/*
 * Translates one SDL event at a time into at most one action, with kind None for whatever the game
 * ignores. Mouse and finger events end in _pointer, their positions passed through
 * logical_to_scene; window and app events end in _set_active, which lets only changes through. The
 * finger slots and the active flag carry over between calls, so one mapper must see the events in
 * the order they arrive.
 */
#include "frontend/input_mapper.hpp"

#include "frontend/draw_quad.hpp"
#include "frontend/video_window.hpp"

namespace orvik {

namespace {

using Action = InputMapper::Action;

Action notify(Notification what) {
    Action action;
    action.kind = Action::Kind::Notify;
    action.notification = what;
    return action;
}

}  // namespace

Action InputMapper::map(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return notify(Notification::QuitRequest);
    case SDL_KEYDOWN:
        // Key repeats are dropped, so holding Escape or the back key asks to go back once.
        if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            return notify(Notification::GoBackRequest);
        }
        return {};
    case SDL_WINDOWEVENT: return _window(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return _set_active(false);
    case SDL_APP_DIDENTERFOREGROUND: return _set_active(true);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A touch also arrives as a finger event; its mouse copy would press twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return {};
        // The mouse is pointer 0, the index that the first finger slot also has.
        return _pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                        logical_to_scene(event.button.x, event.button.y), 0);
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
        return _pointer(InputEvent::Type::PointerMotion, logical_to_scene(event.motion.x, event.motion.y), 0);
    case SDL_FINGERDOWN: return _finger(event.tfinger, InputEvent::Type::PointerDown);
    case SDL_FINGERUP: return _finger(event.tfinger, InputEvent::Type::PointerUp);
    case SDL_FINGERMOTION: return _finger(event.tfinger, InputEvent::Type::PointerMotion);
    default: return {};
    }
}

Action InputMapper::_pointer(InputEvent::Type type, Vec2 position, int pointer) const {
    Action action;
    action.kind = Action::Kind::Pointer;
    action.pointer = InputEvent{type, position, pointer};
    return action;
}

// Finds the slot of a finger already down, or on a press takes the lowest free one, so the index
// stays the same from press to release. With fingers A and B in slots 0 and 1, lifting A frees 0
// for the next finger while B keeps 1.
Action InputMapper::_finger(const SDL_TouchFingerEvent& finger, InputEvent::Type type) {
    int slot = -1;
    for (int i = 0; i < kMaxFingers; ++i) {
        if (finger_down_[i] && fingers_[i] == finger.fingerId) slot = i;
    }
    if (type == InputEvent::Type::PointerDown && slot < 0) {
        for (int i = 0; i < kMaxFingers && slot < 0; ++i) {
            if (!finger_down_[i]) slot = i;
        }
        if (slot < 0) return {};
        finger_down_[slot] = true;
        fingers_[slot] = finger.fingerId;
    }
    // Motion or release of a finger that was never seen going down (more than ten) is dropped.
    if (slot < 0) return {};
    // The id stays in fingers_, but the search above skips it once the slot is marked free.
    if (type == InputEvent::Type::PointerUp) finger_down_[slot] = false;
    return _pointer(
        type, logical_to_scene(finger.x * VideoWindow::kLogicalWidth, finger.y * VideoWindow::kLogicalHeight), slot);
}

Action InputMapper::_window(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return _set_active(false);  // a browser tab hidden or left, say
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: return _set_active(true);
    default: return {};
    }
}

Action InputMapper::_set_active(bool active) {
    // Losing focus and then being minimised are two events for one pause: the first flips the
    // flag, the second finds it flipped and gives no action.
    if (active == active_) return {};
    active_ = active;
    return notify(active ? Notification::Resumed : Notification::Paused);
}

}  // namespace orvik
