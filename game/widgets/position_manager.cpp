/*
 * Places a node relative to the screen by solving each axis separately. The settings become a side
 * and a distance, and `along_axis` turns these into a coordinate measured from the centre. Since
 * `_process` sets the position every frame, a position set elsewhere does not last.
 */
#include "game/widgets/position_manager.hpp"

#include "engine/class_registry.hpp"
#include "engine/os.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

namespace {
// One axis: side -1 is the near edge (left, up), 0 the centre, +1 the far edge.
double along_axis(int side, double half, double value, bool percent) {
    // As a percentage, 1.0 means half the screen, not the whole: 0.25 of a half of 640 is 160.
    const double distance = percent ? half * value : value;
    // From an edge the distance runs inwards: with a half of 640 and a value of 100, the right
    // edge gives 540 and the left -540. From the centre it is a plain signed offset.
    return side == 0 ? distance : side * (half - distance);
}

int side_of(PositionManager::HORIZONTAL h) {
    return h == PositionManager::HORIZONTAL::LEFT ? -1 : h == PositionManager::HORIZONTAL::RIGHT ? 1 : 0;
}
int side_of(PositionManager::VERTICAL v) {
    return v == PositionManager::VERTICAL::UP ? -1 : v == PositionManager::VERTICAL::DOWN ? 1 : 0;
}
}  // namespace

void PositionManager::register_class(ClassRegistry& registry) {
    registry.add<PositionManager>("PositionManager", "Node2D")
        .setting("unit", SettingType::enumeration({"PIXEL", "PERCENT"}), &PositionManager::unit)
        .setting("horizontal", SettingType::enumeration({"LEFT", "CENTER", "RIGHT"}), &PositionManager::horizontal)
        .setting("vertical", SettingType::enumeration({"UP", "CENTER", "DOWN"}), &PositionManager::vertical)
        .setting("value", &PositionManager::value);
}

Vec2 PositionManager::anchored_position(double screen_width, double screen_height) const {
    const bool percent = unit == UNIT::PERCENT;
    return {along_axis(side_of(horizontal), screen_width / 2.0, value.x, percent),
            along_axis(side_of(vertical), screen_height / 2.0, value.y, percent)};
}

void PositionManager::_process(double /*delta*/) {
    const Os* os = tree()->services().os;
    set_position(anchored_position(os ? os->screen_width() : default_screen_width,
                                   os ? os->screen_height() : default_screen_height));
}

}  // namespace orvik
