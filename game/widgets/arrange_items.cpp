#include "game/widgets/arrange_items.hpp"

#include "engine/log.hpp"
#include "game/widgets/grid_layout.hpp"

namespace orvik {

void ArrangeItems::set_collumns(int collumns) {
    if (collumns < 1) {
        log::line("ArrangeItems: " + name() + " collumns " + std::to_string(collumns) + " taken as 1");
        collumns = 1;
    }
    collumns_ = collumns;
}

void ArrangeItems::_process(double /*delta*/) {
    if (!arrange_) return;
    arrange_ = false;
    lay_out_grid(*this, padding_, collumns_, true);
}

}  // namespace orvik
