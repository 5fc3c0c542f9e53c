#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/balance/balance_world.hpp"

namespace orvik {

class PlaceData;

namespace balance {

// One step of the route: a place to open, or one building of a chapter's goal to put up.
struct PlannedStep {
    const PlaceData* place = nullptr;  // the place the step opens; null for a goal building
    std::string building;              // the goal building put up
    int64_t stages = 0;                // the stages of it that stand once the step is done
};

// Orders the places and the chapters' goal buildings by what their gates need: a place waits
// for the scene its gate's building or giver stands in, and a gate that names a goal building
// for the goal's buildings listed before it (and for the building itself when the gate asks for
// all its goal's stages); a goal building waits for its scene and for every goal building listed
// before it. Of the steps ready, places come first, in the order of data/places.json. False, with
// `fault`, when a gate names what no scene holds or the route cannot reach every step.
bool plan_route(const BalanceWorld& world, std::vector<PlannedStep>& steps, std::string& fault);

}  // namespace balance
}  // namespace orvik
