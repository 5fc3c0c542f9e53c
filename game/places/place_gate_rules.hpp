#pragma once

#include <cstdint>
#include <string_view>

namespace orvik {

class PlaceData;

// What the player has done towards a place's gates.
struct PlaceProgress {
    bool opened_before = false;  // the place has been open once in this slot
    int64_t stages_done = 0;     // of the gate's building
    int64_t missions_done = 0;   // for the gate's giver, over all her rounds
};

struct PlaceAccess {
    bool open = true;
    // The text key that says why, while closed: the place record's own text, good while the
    // record lives, so a closed place asked every frame copies nothing.
    std::string_view reason;

    bool operator==(const PlaceAccess&) const = default;
};

// Whether a place is open. A scene without a place record is open, and so is a place that has
// been open once: nothing the player does later (a giver starting her chain over) closes it.
PlaceAccess place_access(const PlaceData* place, const PlaceProgress& progress);

}  // namespace orvik
