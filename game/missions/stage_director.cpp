#include "game/missions/stage_director.hpp"

#include "engine/class_registry.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

void StageDirectorToggle::register_class(ClassRegistry& registry) {
    registry.add<StageDirectorToggle>("StageDirectorToggle", "Node2D")
        .setting("show_nodes", &StageDirectorToggle::show_nodes, &StageDirectorToggle::_resolve)
        .setting("hide_nodes", &StageDirectorToggle::hide_nodes, &StageDirectorToggle::_resolve)
        .method("next_is_first", &StageDirectorToggle::next_is_first);
}

void StageDirectorToggle::_ready() {
    if (!show_nodes.resolved()) _resolve();
}

void StageDirectorToggle::_resolve() {
    resolve_shown(show_nodes, *this, "show_nodes");
    resolve_shown(hide_nodes, *this, "hide_nodes");
}

// A giver placed before the director tells it while the scene is still getting ready: the
// lists are resolved at that first need.
void StageDirectorToggle::next_is_first() {
    if (!show_nodes.resolved()) _resolve();
    set_nodes_visible(show_nodes, true);
    set_nodes_visible(hide_nodes, false);
}

}  // namespace orvik
