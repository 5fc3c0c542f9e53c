#include "engine/base_button.hpp"

#include <cmath>

namespace orvik {

void BaseButton::set_disabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) held_ = false;
}

bool BaseButton::accepts_press(Vec2 scene_position) const {
    if (disabled_ || !is_visible_in_tree()) return false;
    const Transform2D t = global_transform();
    const Vec2 half{std::abs(size_.x * t.scale.x) / 2.0, std::abs(size_.y * t.scale.y) / 2.0};
    const Vec2 d = scene_position - t.origin;
    return std::abs(d.x) <= half.x && std::abs(d.y) <= half.y;
}

void BaseButton::_pointer_down(Vec2) {
    held_ = true;
    button_down.emit();
}

void BaseButton::_pointer_up(Vec2, bool inside) {
    const bool was_held = held_;
    held_ = false;
    if (!was_held) return;
    button_up.emit();
    if (inside && !disabled_) pressed.emit();
}

}  // namespace orvik
