#include "game/work/complete_group.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/work/put_item.hpp"
#include "game/widgets/node_references.hpp"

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

void CompleteGroup::_resolve() {
    watched_.clear();
    for (const std::string& path : complete_group_) {
        Node* node = resolve_reference(*this, path, "complete_group");
        auto* deposit = dynamic_cast<PutItem*>(node);
        if (node && !deposit) log::node_line(*this, "complete_group: " + path + " is not a PutItem");
        watched_.push_back(deposit ? deposit->ref<PutItem>() : NodeRef<PutItem>());
    }
    shown_.resolve(*this, show_group_, "show_group");
    hidden_.resolve(*this, hide_group_, "hide_group");
}

void CompleteGroup::_process(double /*delta*/) {
    all_complete_ = true;
    for (const NodeRef<PutItem>& deposit : watched_) {
        if (!deposit || !deposit->complete) {
            all_complete_ = false;
            break;
        }
    }
    shown_.set_visible(all_complete_);
    hidden_.set_visible(!all_complete_);
}

}  // namespace orvik
