#include "game/catalogue/drop_tally_rules.hpp"

namespace orvik {

std::vector<DropTally> tally_drops(std::span<const std::string_view> ids) {
    std::vector<DropTally> tallies;
    // A reward holds a handful of units, so a walk over the groups found so far is the quickest.
    for (size_t i = 0; i < ids.size(); ++i) {
        bool counted = false;
        for (DropTally& tally : tallies) {
            if (ids[tally.first] != ids[i]) continue;
            ++tally.count;
            counted = true;
            break;
        }
        if (!counted) tallies.push_back({.first = i, .count = 1});
    }
    return tallies;
}

}  // namespace orvik
