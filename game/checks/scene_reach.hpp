#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"

namespace orvik {

// How the play scenes reach one another: the map's waypoints open scenes, each play scene's
// waypoints lead on, and the scene switcher opens the tutorial and the first scene by itself.
// A play scene none of these reaches is one the player never sees.
class SceneReach {
public:
    void collect(const std::string& file, const Node& top);
    // Play scenes nothing reaches, and waypoints that lead to no play scene.
    std::vector<ContentError> faults() const;
    // The play scenes seen: name -> file.
    std::map<std::string, std::string> play_scenes() const;

private:
    struct Way {
        bool from_map = false;  // the map's and the switcher's, open from anywhere
        std::string to;
        ContentError place;
    };

    void _visit(const std::string& file, const Node& node, const Node& top);
    std::string _play_scene_of(const std::string& file) const;
    // The play scene a way leads from, or empty for one open from anywhere (the map, the
    // switcher, the main scene around every play scene).
    std::string _origin(const Way& way) const;

    std::string scenes_directory_;
    std::vector<std::string> files_;
    std::vector<Way> ways_;
};

}  // namespace orvik
