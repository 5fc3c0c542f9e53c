#include "game/missions/stage_director.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void StageDirectorToggle::register_class(ClassRegistry& registry) {
    const SettingType paths = SettingType::list_of(SettingType::of(SettingType::Kind::NodePath));
    registry.add<StageDirectorToggle>("StageDirectorToggle", "Node2D")
        .setting("show_nodes", paths, &StageDirectorToggle::show_nodes, &StageDirectorToggle::set_show_nodes)
        .setting("hide_nodes", paths, &StageDirectorToggle::hide_nodes, &StageDirectorToggle::set_hide_nodes)
        .method("next_is_first", &StageDirectorToggle::next_is_first);
}

void StageDirectorToggle::set_show_nodes(std::vector<std::string> paths) {
    show_paths_ = std::move(paths);
    if (resolved_) _resolve();
}

void StageDirectorToggle::set_hide_nodes(std::vector<std::string> paths) {
    hide_paths_ = std::move(paths);
    if (resolved_) _resolve();
}

void StageDirectorToggle::_ready() {
    if (!resolved_) _resolve();
}

void StageDirectorToggle::_resolve() {
    resolved_ = true;
    shown_.resolve(*this, show_paths_, "show_nodes");
    hidden_.resolve(*this, hide_paths_, "hide_nodes");
}

// A giver placed before the director tells it while the scene is still getting ready: the
// lists are resolved at that first need.
void StageDirectorToggle::next_is_first() {
    if (!resolved_) _resolve();
    shown_.set_visible(true);
    hidden_.set_visible(false);
}

}  // namespace orvik
