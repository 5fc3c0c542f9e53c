/*
 * Runs the shared grid layout over the node's own visible children when its switch is on, testing
 * the switch each frame.
 */
#include "game/widgets/arrange_items.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/widgets/grid_layout.hpp"

namespace orvik {

void ArrangeItems::register_class(ClassRegistry& registry) {
    // The column count is registered with its setter, so values set through the registry pass the
    // same lower limit.
    registry.add<ArrangeItems>("ArrangeItems", "Node2D")
        .setting("arrange", &ArrangeItems::arrange)
        .setting("padding", &ArrangeItems::padding)
        .setting("collumns", &ArrangeItems::collumns, &ArrangeItems::set_collumns);
}

void ArrangeItems::set_collumns(int collumns) {
    if (collumns < 1) {
        log::node_line(*this, "collumns " + std::to_string(collumns) + " taken as 1");
        collumns = 1;
    }
    collumns_ = collumns;
}

void ArrangeItems::_process(double /*delta*/) {
    if (!arrange) return;
    // Cleared before the layout, so one setting of the switch gives one layout.
    arrange = false;
    lay_out_grid(*this, padding, collumns_, true);
}

}  // namespace orvik
