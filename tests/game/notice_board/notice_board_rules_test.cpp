/*
 * Runs notice_board_reward over a table of price tiers, fixed counts and needs and checks the
 * whole number it pays. A tier below 0 pays the count as given; from tier 0 up the count is
 * ignored and the needs are valued instead.
 */
#include "game/notice_board/notice_board_rules.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "game/state/count_math.hpp"

namespace orvik {
namespace {

// Each tier is 1.56 times the one before, and a nail is worth half a wood at every tier.
const std::vector<double> kWood = {2.0, 3.12, 4.8672, 7.592832, 11.84481792};
const std::vector<double> kNails = {1.0, 1.56, 2.4336, 3.796416, 5.92240896};
// The tier picks the bad value: 0 a negative one, 1 not a number, 2 infinity.
const std::vector<double> kOdd = {-5.0, std::nan(""), std::numeric_limits<double>::infinity()};

TEST(NoticeBoardReward, PaysItsCountOrTheNeedsValueAtItsTierRoundedDown) {
    struct Case {
        const char* what;
        int price_tier;
        int64_t count;
        std::vector<PricedNeed> needs;
        int64_t expected;
    };
    // Tier 1 makes 12.48 + 3.12 = 15.6, paid as 15. A value that is not a number spoils the whole
    // sum, so the wood listed beside it pays nothing either.
    const std::vector<Case> cases = {
        {"fixed count", -1, 30, {{kWood, 4}}, 30},
        {"any tier below 0 is fixed", -7, 30, {{kWood, 4}}, 30},
        {"tier 1: floor(4 × 3.12 + 2 × 1.56)", 1, 30, {{kWood, 4}, {kNails, 2}}, 15},
        {"tier 0", 0, 0, {{kWood, 4}, {kNails, 2}}, 10},
        {"tier 4 rounds down", 4, 0, {{kNails, 1}}, 5},
        {"no needs pay nothing", 2, 30, {}, 0},
        {"a need without tiers adds nothing", 1, 0, {{{}, 9}, {kNails, 2}}, 3},
        {"a tier past the list adds nothing", 5, 0, {{kWood, 4}}, 0},
        {"a negative fixed count pays nothing", -1, -3, {}, 0},
        {"a negative value pays nothing", 0, 0, {{kOdd, 3}}, 0},
        {"a value that is not a number pays nothing", 1, 0, {{kOdd, 3}, {kWood, 1}}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notice_board_reward(c.price_tier, c.count, c.needs), c.expected) << c.what;
    }
    // Too large a value is capped like every count.
    const std::vector<PricedNeed> huge = {{kOdd, 1}};
    EXPECT_EQ(notice_board_reward(2, 0, huge), count_math::limit);
}

}  // namespace
}  // namespace orvik
