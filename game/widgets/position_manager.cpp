#include "game/widgets/position_manager.hpp"

#include "engine/os.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

namespace {
// One axis: side -1 is the near edge (left, up), 0 the centre, +1 the far edge.
double along_axis(int side, double half, double value, bool percent) {
    const double distance = percent ? half * value : value;
    return side == 0 ? distance : side * (half - distance);
}

int side_of(PositionManager::HORIZONTAL h) {
    return h == PositionManager::HORIZONTAL::LEFT ? -1 : h == PositionManager::HORIZONTAL::RIGHT ? 1 : 0;
}
int side_of(PositionManager::VERTICAL v) {
    return v == PositionManager::VERTICAL::UP ? -1 : v == PositionManager::VERTICAL::DOWN ? 1 : 0;
}
}  // namespace

Vec2 PositionManager::anchored_position(double screen_width, double screen_height) const {
    const bool percent = unit_ == UNIT::PERCENT;
    return {along_axis(side_of(horizontal_), screen_width / 2.0, value_.x, percent),
            along_axis(side_of(vertical_), screen_height / 2.0, value_.y, percent)};
}

void PositionManager::_process(double /*delta*/) {
    const Os* os = tree()->services().os;
    set_position(anchored_position(os ? os->screen_width() : default_screen_width,
                                   os ? os->screen_height() : default_screen_height));
}

}  // namespace orvik
