#include "engine/base_button.hpp"

#include <cmath>

#include "engine/class_registry.hpp"

namespace orvik {

void BaseButton::register_class(ClassRegistry& registry) {
    registry.add<BaseButton>("BaseButton", "Node2D", false)
        .setting("size", &BaseButton::size, &BaseButton::set_size)
        .setting("disabled", &BaseButton::disabled, &BaseButton::set_disabled)
        .signal("pressed", &BaseButton::pressed)
        .signal("button_down", &BaseButton::button_down)
        .signal("button_up", &BaseButton::button_up);
}

void BaseButton::set_disabled(bool disabled) {
    _set_drawn(disabled_, disabled);
    if (disabled) _set_drawn(held_, false);
}

bool BaseButton::accepts_press(Vec2 scene_position) const {
    if (disabled_ || !is_visible_in_tree()) return false;
    const Transform2D t = global_transform();
    const Vec2 half{std::abs(size_.x * t.scale.x) / 2.0, std::abs(size_.y * t.scale.y) / 2.0};
    const Vec2 d = scene_position - t.origin;
    return std::abs(d.x) <= half.x && std::abs(d.y) <= half.y;
}

void BaseButton::_pointer_down(Vec2) {
    _set_drawn(held_, true);
    button_down.emit();
}

void BaseButton::_pointer_up(Vec2, bool inside) {
    const bool was_held = held_;
    _set_drawn(held_, false);
    if (!was_held) return;
    button_up.emit();
    if (inside && !disabled_) pressed.emit();
}

}  // namespace orvik
