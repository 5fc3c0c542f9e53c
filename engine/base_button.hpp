#pragma once

#include "engine/node_2d.hpp"
#include "engine/press_target.hpp"
#include "engine/signal.hpp"

namespace orvik {

class ClassRegistry;

// A press area of known size, centred on the node. `pressed` comes on release over the button,
// as players expect: sliding off before letting go cancels the press. A button that comes into
// view where the player is tapping (its scene opened, it or a parent shown, less than
// `press_guard` seconds of tree time after a press on its spot) swallows presses until it has
// been in view that long: taps meant for what stood there before (a deposit that just filled,
// the waypoint that opened the scene) do not set it off. A button the player finds already
// there, or that comes up away from the last tap, answers at once.
class BaseButton : public Node2D, public PressTarget {
public:
    using Node2D::Node2D;
    std::string_view class_name() const override { return "BaseButton"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    double press_guard = 0.35;  // seconds after coming into view that presses are ignored; 0: none

    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;

    Vec2 size() const { return size_; }
    void set_size(Vec2 size) { _set_drawn(size_, size); }
    bool disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    // Held down by the pointer right now.
    bool is_pressed_down() const { return held_; }

    bool accepts_press(Vec2 scene_position) const override;
    void _pointer_down(Vec2 scene_position) override;
    void _pointer_up(Vec2 scene_position, bool inside) override;

private:
    bool _swallows_press();

    Vec2 size_{100.0, 100.0};
    double guarded_until_ = 0.0;
    bool disabled_ = false;
    bool held_ = false;
};

}  // namespace orvik
