/*
 * Computes a reward's amount from plain values, with no access to nodes or the catalogue.
 */
#include "game/notice_board/notice_board_rules.hpp"

#include <cmath>
#include <cstddef>

#include "game/state/count_math.hpp"

namespace orvik {

int64_t notice_board_reward(int price_tier, int64_t count, std::span<const PricedNeed> needs) {
    if (price_tier < 0) return count > 0 ? count_math::clamped(count) : 0;
    const auto tier = static_cast<size_t>(price_tier);
    double value = 0.0;
    for (const PricedNeed& need : needs) {
        if (tier < need.tiers.size()) value += need.tiers[tier] * static_cast<double>(need.count);
    }
    // Rounded once, on the sum: two needs worth 1.5 each pay 3, where rounding each would pay 2.
    value = std::floor(value);
    if (!(value > 0.0)) return 0;  // also NaN
    return count_math::from_real(value);
}

}  // namespace orvik
