/*
 * Pools gates, building ids and mission giver ids from each collected tree, then holds the gates
 * against the pooled ids in faults(). A gate may name a building or giver from another file, so
 * faults() can judge only after collect() has run for all files.
 */
#include "game/checks/place_gates.hpp"

#include "engine/content_check.hpp"
#include "game/construction/manager_etapow.hpp"
#include "game/missions/mission_data.hpp"
#include "game/places/place_data.hpp"

namespace orvik {

void PlaceGates::collect(const std::string& file, const Node& top) { _visit(file, top, top); }

void PlaceGates::_visit(const std::string& file, const Node& node, const Node& top) {
    if (const auto* place = dynamic_cast<const PlaceData*>(&node)) {
        // The path is worked out now, while the tree is at hand: faults() has only these strings
        // to name the node by.
        gates_.push_back(
            {place->id, place->open_after_building, place->open_after_giver, {file, path_in_scene(node, top), ""}});
    } else if (const auto* building = dynamic_cast<const ManagerEtapow*>(&node)) {
        buildings_.insert(building->id);
    } else if (const auto* giver = dynamic_cast<const MissionData*>(&node)) {
        givers_.insert(giver->id);
    }
    for (const auto& child : node.children()) _visit(file, *child, top);
}

std::vector<ContentError> PlaceGates::faults(const std::set<std::string>& play_scenes) const {
    std::vector<ContentError> found;
    auto fault = [&](const Gate& gate, const std::string& message) {
        found.push_back({gate.at.file, gate.at.node_path, message});
    };
    for (const Gate& gate : gates_) {
        if (!play_scenes.contains(gate.place)) {
            fault(gate, "setting \"id\": place \"" + gate.place + "\" is no play scene");
        }
        // An empty name sets no condition and is passed over, while an empty id above is looked up
        // like any other.
        if (!gate.building.empty() && !buildings_.contains(gate.building)) {
            fault(gate, "setting \"open_after_building\": no scene puts up building \"" + gate.building + "\"");
        }
        if (!gate.giver.empty() && !givers_.contains(gate.giver)) {
            fault(gate, "setting \"open_after_giver\": no data has mission giver \"" + gate.giver + "\"");
        }
    }
    return found;
}

}  // namespace orvik
