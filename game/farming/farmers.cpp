/*
 * Makes a hidden board visible when its farmer is told that the corn seeds are available, and
 * gives scenes a second figure that only carries a node path. The board is looked up by path at
 * each call, so nothing about it is kept between calls.
 */
#include "game/farming/farmers.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

FarmerNasion::FarmerNasion() : Node2D("FarmerNasion") {}

void FarmerNasion::register_class(ClassRegistry& registry) {
    registry.add<FarmerNasion>("FarmerNasion", "Node2D")
        .setting("show_kukurydza_c_table", SettingType::Kind::NodePath, &FarmerNasion::show_kukurydza_c_table)
        .method("_on_dostep_nasiona_kukurydzy_c", &FarmerNasion::_on_dostep_nasiona_kukurydzy_c);
}

void FarmerNasion::_on_dostep_nasiona_kukurydzy_c() {
    // An empty path is a valid setting and returns without a log line; a path that finds nothing,
    // or a node that cannot be made visible, is logged.
    if (show_kukurydza_c_table.empty()) return;
    Node* board = get_node(show_kukurydza_c_table);
    if (!board) {
        log::node_line(*this, "show_kukurydza_c_table: nothing at \"" + show_kukurydza_c_table + "\"");
        return;
    }
    if (!set_node_visible(*board, true)) {
        log::node_line(*this, "show_kukurydza_c_table: \"" + show_kukurydza_c_table + "\" is not drawn");
    }
}

FarmerSkrzyzowanie::FarmerSkrzyzowanie() : Node2D("FarmerSkrzyzowanie") {}

void FarmerSkrzyzowanie::register_class(ClassRegistry& registry) {
    registry.add<FarmerSkrzyzowanie>("FarmerSkrzyzowanie", "Node2D")
        .setting("handlarz", SettingType::Kind::NodePath, &FarmerSkrzyzowanie::handlarz);
}

}  // namespace orvik
