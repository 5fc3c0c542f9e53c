#include "engine/base_button.hpp"

#include <cmath>

#include "engine/class_registry.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

void BaseButton::register_class(ClassRegistry& registry) {
    registry.add<BaseButton>("BaseButton", "Node2D", false)
        .setting("size", &BaseButton::size, &BaseButton::set_size)
        .setting("disabled", &BaseButton::disabled, &BaseButton::set_disabled)
        .setting("press_guard", &BaseButton::press_guard)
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

bool BaseButton::_swallows_press() {
    const SceneTree* t = tree();
    if (!t || press_guard <= 0.0) return false;
    const double now = t->time();
    if (now < guarded_until_) return true;
    const ShownMark shown = shown_in_tree_since();
    // No press since it came into view, and the one before came shortly before it did, on the
    // very spot where it now stands.
    const bool tapping_as_it_came = t->press_count() > 0 && t->press_count() == shown.presses &&
                                    shown.time - t->last_press_time() < press_guard &&
                                    accepts_press(t->last_press_position());
    if (!tapping_as_it_came || now - shown.time >= press_guard) return false;
    guarded_until_ = shown.time + press_guard;
    return true;
}

// A guarded button still takes the press, so that it does not fall through to whatever lies
// under it, but it is not held: the release that follows does nothing.
void BaseButton::_pointer_down(Vec2) {
    if (_swallows_press()) return;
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
