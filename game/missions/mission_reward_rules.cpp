#include "game/missions/mission_reward_rules.hpp"

#include <cmath>

#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

int64_t mission_reward_amount(int sell_tier, int64_t count, std::span<const MissionNeed> needs) {
    if (sell_tier < 0) return count;
    const auto tier = static_cast<size_t>(sell_tier);
    // Summed as reals in the order of the mission's items, and rounded once at the end, so a
    // few cheap pieces still add up to something.
    double value = 0.0;
    for (const MissionNeed& need : needs) {
        if (!need.record || tier >= need.record->price_tier.size()) continue;
        value += need.record->price_tier[tier] * static_cast<double>(need.count);
    }
    return count_math::from_real(std::floor(value));
}

bool can_finish_mission(std::span<const MissionNeed> needs) {
    for (const MissionNeed& need : needs) {
        if (!need.record || need.record->count() < need.count) return false;
    }
    return true;
}

}  // namespace orvik
