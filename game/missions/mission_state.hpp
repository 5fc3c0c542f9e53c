#pragma once

#include <cstdint>
#include <string_view>

namespace orvik {

class Node;

// Where a mission giver's player stands, kept in the temp data (type "Mission", id = the giver
// id) so that it belongs to the save slot. Written whole, every key, at every change.
struct MissionState {
    static constexpr const char* temp_type = "Mission";

    int64_t number = 1;       // the current mission, from 1; past the last once a chain is done
    int64_t page = 1;         // the dialogue page, from 1
    bool end = false;         // the closing question is showing
    bool in_mission = false;  // the needs and rewards are showing instead of the dialogue
    // Missions finished, over every round of a giver who repeats her chain. A save from before
    // the count was kept counts the missions before the current one.
    int64_t done = 0;

    // The stored state of `giver`, each key that is absent at its default. A stored value of the
    // wrong kind or a count below 1 (a damaged save) is logged in the name of `reader` and taken
    // as the default; numbers come back from the save file as reals and are taken as whole
    // numbers, held within the range of counts so that the next page or finish cannot overflow.
    static MissionState read(const Node& reader, std::string_view giver);
    // Stores all five keys for `giver`; nothing without a data service.
    void write(const Node& writer, std::string_view giver) const;

    bool operator==(const MissionState&) const = default;
};

}  // namespace orvik
