/*
 * Watches a set of deposits and switches the visibility of two other sets of nodes by whether all
 * the deposits are complete. The scene gives the three sets as node paths, which _resolve turns
 * into references once the node is ready and again whenever a list is replaced. _process then
 * works from the references alone, and nothing is latched: the answer is worked out afresh each
 * frame.
 */
#include "game/actions/complete_group.hpp"

#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/node_3d.hpp"
#include "game/actions/put_item.hpp"

namespace orvik {

CompleteGroup::CompleteGroup() : Node2D("CompleteGroup") {}

void CompleteGroup::register_class(ClassRegistry& registry) {
    const SettingType paths = SettingType::list_of(SettingType::of(SettingType::Kind::NodePath));
    registry.add<CompleteGroup>("CompleteGroup", "Node2D")
        .setting("complete_group", paths, &CompleteGroup::complete_group, &CompleteGroup::set_complete_group)
        .setting("show_group", paths, &CompleteGroup::show_group, &CompleteGroup::set_show_group)
        .setting("hide_group", paths, &CompleteGroup::hide_group, &CompleteGroup::set_hide_group);
}

void CompleteGroup::set_complete_group(std::vector<std::string> paths) {
    complete_group_ = std::move(paths);
    // Before _ready the paths are only stored, and _ready resolves all three lists together.
    if (is_ready()) _resolve();
}

void CompleteGroup::set_show_group(std::vector<std::string> paths) {
    show_group_ = std::move(paths);
    if (is_ready()) _resolve();
}

void CompleteGroup::set_hide_group(std::vector<std::string> paths) {
    hide_group_ = std::move(paths);
    if (is_ready()) _resolve();
}

void CompleteGroup::_ready() { _resolve(); }

Node* CompleteGroup::_resolve_path(const std::string& path, const char* setting) {
    Node* node = get_node(path);
    if (!node) log::line("CompleteGroup: " + this->path() + " " + setting + ": no node at " + path);
    return node;
}

void CompleteGroup::_resolve() {
    watched_.clear();
    for (const std::string& path : complete_group_) {
        Node* node = _resolve_path(path, "complete_group");
        auto* deposit = dynamic_cast<PutItem*>(node);
        if (node && !deposit) log::line("CompleteGroup: " + this->path() + " complete_group: " + path + " is not a PutItem");
        // A path that is missing or leads to another kind of node still gets an entry, an empty
        // one, which _process counts as not complete. Dropping it would let the group complete
        // without that deposit.
        watched_.push_back(deposit ? deposit->ref<PutItem>() : NodeRef<PutItem>());
    }
    shown_ = _resolve_shown(show_group_, "show_group");
    hidden_ = _resolve_shown(hide_group_, "hide_group");
}

// Each entry fills one of its two references, as 2D and 3D nodes are shown through different
// classes. Paths that lead to neither are logged and left out.
std::vector<CompleteGroup::Shown> CompleteGroup::_resolve_shown(const std::vector<std::string>& paths, const char* setting) {
    std::vector<Shown> out;
    for (const std::string& path : paths) {
        Node* node = _resolve_path(path, setting);
        if (auto* item = dynamic_cast<CanvasItem*>(node)) {
            out.push_back({item->ref<CanvasItem>(), {}});
        } else if (auto* model = dynamic_cast<Node3D*>(node)) {
            out.push_back({{}, model->ref<Node3D>()});
        } else if (node) {
            log::line("CompleteGroup: " + this->path() + " " + setting + ": " + path + " cannot be shown or hidden");
        }
    }
    return out;
}

void CompleteGroup::_process(double /*delta*/) {
    // Starts from true, so a group with no deposits listed counts as complete at once.
    all_complete_ = true;
    for (const NodeRef<PutItem>& deposit : watched_) {
        if (!deposit || !deposit->complete) {
            all_complete_ = false;
            break;
        }
    }
    _set_visible(shown_, all_complete_);
    // Runs second, so a node named in both lists follows the hide list.
    _set_visible(hidden_, !all_complete_);
}

void CompleteGroup::_set_visible(const std::vector<Shown>& nodes, bool visible) {
    for (const Shown& entry : nodes) {
        if (CanvasItem* item = entry.item.get()) item->set_visible(visible);
        if (Node3D* model = entry.model.get()) model->set_visible(visible);
    }
}

}  // namespace orvik
