/*
 * Turns a written object of stage counts into a list of needs, then checks that list against the
 * stage store. Faulty entries are reported and dropped one by one, so the rest of the set still
 * counts.
 */
#include "game/state/stage_set.hpp"

#include <algorithm>
#include <cmath>

#include "game/state/stage_data.hpp"

namespace orvik {

StageSet StageSet::read(const Variant& written, std::vector<std::string>& faults) {
    StageSet set;
    if (written.is_null()) return set;
    const DictionaryPtr& entries = written.as_dictionary();
    if (!entries) {
        faults.push_back("is not an object of sequencer ids and stage counts");
        return set;
    }
    for (const auto& [id, count] : *entries) {
        // The scene's numbers come as reals; 2.5 stages is a slip, not a count.
        if (!count.is_number() || count.as_real() < 1.0 || count.as_real() != std::floor(count.as_real())) {
            faults.push_back("\"" + id + "\" needs a whole number of stages from 1");
            // With counts 2 and 2.5, only the first entry is kept, and built then depends on it
            // alone.
            continue;
        }
        set.needs_.emplace_back(id, static_cast<int64_t>(count.as_real()));
    }
    return set;
}

bool StageSet::built(const StageData& store) const {
    // all_of is true for an empty range, hence the separate emptiness test. A need of 5 passes
    // with 5 or 6 stages stored and fails with 4.
    return !needs_.empty() && std::all_of(needs_.begin(), needs_.end(), [&store](const auto& need) {
        return store.built_stages(need.first) >= need.second;
    });
}

}  // namespace orvik
