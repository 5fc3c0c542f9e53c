#pragma once

#include "engine/node_2d.hpp"
#include "engine/press_target.hpp"
#include "engine/signal.hpp"

namespace orvik {

class ClassRegistry;

// A press area of known size, centred on the node. `pressed` comes on release over the button,
// as players expect: sliding off before letting go cancels the press.
class BaseButton : public Node2D, public PressTarget {
public:
    using Node2D::Node2D;
    std::string_view class_name() const override { return "BaseButton"; }
    static void register_class(ClassRegistry& registry);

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
    Vec2 size_{100.0, 100.0};
    bool disabled_ = false;
    bool held_ = false;
};

}  // namespace orvik
