/*
 * Searches the play scenes breadth-first from the ways open from anywhere. While walking the
 * trees, collect() only records files, ways and the switcher's directory; which files are play
 * scenes is worked out on request, so the switcher may sit in a file collected after the scenes.
 * Call play_scenes() and faults() once all files are collected.
 */
#include "game/checks/scene_reach.hpp"

#include <deque>

#include "engine/content_check.hpp"
#include "game/places/map_waypoint.hpp"
#include "game/places/scene_manager.hpp"
#include "game/places/waypoint.hpp"

namespace orvik {

void SceneReach::collect(const std::string& file, const Node& top) {
    files_.push_back(file);
    _visit(file, top, top);
}

void SceneReach::_visit(const std::string& file, const Node& node, const Node& top) {
    auto way = [&](bool from_map, const std::string& to, const char* setting) {
        if (!to.empty())
            ways_.push_back(
                {from_map, to, {file, path_in_scene(node, top), "setting \"" + std::string(setting) + "\""}});
    };
    if (const auto* switcher = dynamic_cast<const SceneManager*>(&node)) {
        scenes_directory_ = switcher->scenes_directory;
        way(true, switcher->tutorial_scene, "tutorial_scene");
        way(true, switcher->first_scene, "first_scene");
    } else if (const auto* on_map = dynamic_cast<const MapWaypoint*>(&node)) {
        way(true, on_map->next_scene, "next_scene");
    } else if (const auto* onward = dynamic_cast<const Waypoint*>(&node)) {
        way(false, onward->next_scene, "next_scene");
    }
    for (const auto& child : node.children()) _visit(file, *child, top);
}

std::string SceneReach::_origin(const Way& way) const {
    return way.from_map ? std::string() : _play_scene_of(way.place.file);
}

std::string SceneReach::_play_scene_of(const std::string& file) const {
    std::string folder = scenes_directory_;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    constexpr std::string_view extension = ".json";
    if (folder.empty() || !file.starts_with(folder) || !file.ends_with(extension)) return {};
    // With the directory "scenes/play", "scenes/play/farm.json" gives 21 - 12 - 5 = 4 characters,
    // "farm". The folder ends in a slash and the extension has none, so the two cannot overlap and
    // the length cannot go below zero.
    std::string name = file.substr(folder.size(), file.size() - folder.size() - extension.size());
    // Scenes in folders below are parts, not places the switcher opens.
    return name.find('/') == std::string::npos ? name : std::string();
}

std::map<std::string, std::string> SceneReach::play_scenes() const {
    std::map<std::string, std::string> found;
    for (const std::string& file : files_) {
        if (std::string name = _play_scene_of(file); !name.empty()) found.emplace(std::move(name), file);
    }
    return found;
}

std::vector<ContentError> SceneReach::faults() const {
    std::vector<ContentError> found;
    const std::map<std::string, std::string> play_scenes = this->play_scenes();
    // Also the case when no switcher was seen and the directory is unknown: nothing can be judged
    // then, so the ways are not reported either.
    if (play_scenes.empty()) return found;

    std::set<std::string> reached;
    std::deque<std::string> open;
    // The insertion tells whether the name is new, so a scene is queued once at most and scenes
    // that lead back to each other cannot keep the search going.
    auto reach = [&](const std::string& name) {
        if (play_scenes.contains(name) && reached.insert(name).second) open.push_back(name);
    };
    for (const Way& way : ways_) {
        if (!play_scenes.contains(way.to)) {
            found.push_back(
                {way.place.file, way.place.node_path, way.place.message + ": \"" + way.to + "\" is no play scene"});
        }
        if (_origin(way).empty()) reach(way.to);
    }
    while (!open.empty()) {
        // A copy, as pop_front() destroys the element.
        const std::string at = open.front();
        open.pop_front();
        for (const Way& way : ways_) {
            if (_origin(way) == at) reach(way.to);
        }
    }
    // Two scenes that lead only to each other are both reported, since neither has a way in from a
    // start.
    for (const auto& [name, file] : play_scenes) {
        if (!reached.contains(name)) {
            found.push_back(
                {file, "",
                 "play scene \"" + name + "\" is reached neither from the map nor from any scene the map opens"});
        }
    }
    return found;
}

}  // namespace orvik
