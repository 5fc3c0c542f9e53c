#include "game/checks/item_sources.hpp"

#include <map>
#include <set>
#include <string>

#include "game/state/item_ids.hpp"

namespace orvik {

std::vector<ContentError> unsourced_items(const std::vector<Conversion>& conversions) {
    // Energy comes back by itself with time.
    std::set<std::string> given{std::string(item_ids::energy)};
    for (const Conversion& conversion : conversions) given.insert(conversion.gives.begin(), conversion.gives.end());
    // Sorted by id, so the report reads the same on every run; the first place that asks wins.
    std::map<std::string, ContentError> faults;
    for (const Conversion& conversion : conversions) {
        for (const Conversion::Take& take : conversion.takes) {
            if (given.contains(take.id) || faults.contains(take.id)) continue;
            ContentError fault = take.place;
            fault.message += ": item \"" + take.id + "\" is needed here, but nothing in the world gives it";
            faults.emplace(take.id, std::move(fault));
        }
    }
    std::vector<ContentError> out;
    for (auto& [id, fault] : faults) out.push_back(std::move(fault));
    return out;
}

}  // namespace orvik
