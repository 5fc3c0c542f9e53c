/*
 * Turns the state of several PutItem deposits into the visibility of two lists of nodes. _resolve
 * prepares the references at ready and after a changed setting, and _process reads them each
 * frame.
 */
#include "game/work/complete_group.hpp"

#include "engine/class_registry.hpp"
#include "game/widgets/node_references.hpp"
#include "game/work/put_item.hpp"

namespace orvik {

CompleteGroup::CompleteGroup() : Node2D("CompleteGroup") {}

void CompleteGroup::register_class(ClassRegistry& registry) {
    registry.add<CompleteGroup>("CompleteGroup", "Node2D")
        .setting("complete_group", &CompleteGroup::complete_group, &CompleteGroup::_resolve)
        .setting("show_group", &CompleteGroup::show_group, &CompleteGroup::_resolve)
        .setting("hide_group", &CompleteGroup::hide_group, &CompleteGroup::_resolve);
}

void CompleteGroup::_ready() { _resolve(); }

void CompleteGroup::_resolve() {
    complete_group.resolve(*this, "complete_group");
    complete_group.keep_only(
        *this, "complete_group", [](const Node& node) { return dynamic_cast<const PutItem*>(&node); },
        "is not a PutItem");
    // Rebuilt from nothing, since a changed setting runs this again and old deposits would
    // otherwise still count.
    watched_.clear();
    for (const NodeRef<Node>& node : complete_group.nodes()) {
        auto* deposit = dynamic_cast<PutItem*>(node.get());
        watched_.push_back(deposit ? deposit->ref<PutItem>() : NodeRef<PutItem>());
    }
    resolve_shown(show_group, *this, "show_group");
    resolve_shown(hide_group, *this, "hide_group");
}

void CompleteGroup::_process(double /*delta*/) {
    // Starts true, so an empty list stays complete; the first deposit that is missing or
    // unfinished settles the answer and ends the search.
    all_complete_ = true;
    for (const NodeRef<PutItem>& deposit : watched_) {
        if (!deposit || !deposit->complete) {
            all_complete_ = false;
            break;
        }
    }
    set_nodes_visible(show_group, all_complete_);
    set_nodes_visible(hide_group, !all_complete_);
}

}  // namespace orvik
