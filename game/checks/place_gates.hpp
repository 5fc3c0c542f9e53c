#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"

namespace orvik {

// The places' gates against the world: a gate must name a building some scene puts up and a
// mission giver some data has, and a place must be a play scene, or the place can never open
// (or opens nothing).
class PlaceGates {
public:
    void collect(const std::string& file, const Node& top);
    // `play_scenes`: the play scenes' names, as the switcher opens them.
    std::vector<ContentError> faults(const std::set<std::string>& play_scenes) const;

private:
    struct Gate {
        std::string place;
        std::string building;
        std::string giver;
        ContentError at;  // the record, with no message
    };

    void _visit(const std::string& file, const Node& node, const Node& top);

    std::vector<Gate> gates_;
    std::set<std::string> buildings_;
    std::set<std::string> givers_;
};

}  // namespace orvik
