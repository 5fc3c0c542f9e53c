#pragma once

#include <cstdint>
#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// A place on the player's route: a play scene (its id is the scene's name), its title, and what
// opens it. A building gate asks for that many stages of a stage sequencer done; a giver gate
// asks for that many missions of a mission giver done, counted over every round of a giver who
// repeats. A place with neither gate is open from the start; one with both needs both.
class PlaceData : public KestData {
public:
    PlaceData() : KestData("PlaceData") {}
    std::string_view class_name() const override { return "PlaceData"; }

    static void register_class(ClassRegistry& registry);

    bool has_building_gate() const { return !open_after_building.empty(); }
    bool has_giver_gate() const { return !open_after_giver.empty(); }

    // Designer settings.
    std::string id;
    std::string title;                // text key
    std::string open_after_building;  // a ManagerEtapow id
    int64_t open_after_stages = 0;
    std::string open_after_giver;  // a MissionData id
    int64_t open_after_missions = 0;
    std::string locked_text;  // text key of the short reason shown while closed
};

}  // namespace orvik
