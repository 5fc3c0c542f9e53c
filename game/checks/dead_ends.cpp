/*
 * Looks for coins and tools a player could lose for good. It first grows the set of items
 * obtainable from energy alone, then reports what the conversions take that lies outside that set.
 * Amounts play no part: an item counts as obtainable once one usable conversion gives it.
 */
#include "game/checks/dead_ends.hpp"

#include <algorithm>
#include <map>

#include "game/state/item_ids.hpp"

namespace orvik {

namespace {

// Everything a player holding only energy can come to hold, closing over the ways of play.
std::set<std::string> reachable_from_nothing(const std::vector<Conversion>& conversions) {
    std::set<std::string> held{std::string(item_ids::energy)};
    std::vector<bool> used(conversions.size(), false);
    // Passes repeat until one adds no new id, because a conversion may need what a later one
    // gives. If the first takes wood and the second makes wood from energy, the second is used in
    // pass one and the first in pass two.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < conversions.size(); ++i) {
            const Conversion& conversion = conversions[i];
            if (used[i] || !conversion.is_play()) continue;
            const bool can = std::all_of(conversion.takes.begin(), conversion.takes.end(),
                                         [&](const Conversion::Take& take) { return held.contains(take.id); });
            if (!can) continue;
            used[i] = true;
            for (const std::string& id : conversion.gives) grew |= held.insert(id).second;
        }
    }
    return held;
}

}  // namespace

std::vector<ContentError> dead_ends(const std::vector<Conversion>& conversions, const std::set<std::string>& wearing) {
    const std::set<std::string> held = reachable_from_nothing(conversions);
    const std::string coins(item_ids::coins);
    // Sorted by id; the first place that asks for the item names it.
    std::map<std::string, ContentError> faults;
    for (const Conversion& conversion : conversions) {
        const bool work = conversion.as<conversion::Work>() != nullptr;
        for (const Conversion::Take& take : conversion.takes) {
            const bool tool = work && wearing.contains(take.id);
            // Coins are checked wherever they are taken, a tool only where work takes it.
            if ((!tool && take.id != coins) || held.contains(take.id) || faults.contains(take.id)) continue;
            ContentError fault = take.place;
            fault.message = "no dead end: with no coins and no tools the player can never get back " + take.id;
            faults.emplace(take.id, std::move(fault));
        }
    }
    std::vector<ContentError> out;
    for (auto& [id, fault] : faults) out.push_back(std::move(fault));
    return out;
}

}  // namespace orvik
