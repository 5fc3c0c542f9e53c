/*
 * Checks how many ticks a plant needs when its speed is added once per tick until the sum reaches
 * 1, from nothing and from partly grown. The counts follow the repeated floating-point additions,
 * not a division, and nullopt stands for no usable answer.
 */
#include "game/state/growth_rules.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace orvik {
namespace {

TEST(GrowthRules, APlantRipensOnTheTickItsAddedSpeedsReachOne) {
    struct Case {
        double speed;
        std::optional<int64_t> ticks;
    };
    // At 0.03, 33 ticks give about 0.99 and the 34th passes 1. A speed above 1 still takes one
    // whole tick.
    const Case cases[] = {
        {0.02, 50},
        {0.03, 34},
        {0.0125, 81},  // eighty additions of 0.0125 fall just short of 1
        {0.004, 250},
        {1.0, 1},
        {5.0, 1},
        {0.0, std::nullopt},
        {-0.1, std::nullopt},
        {1e-8, std::nullopt},  // more than ten million ticks
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(ticks_to_ripen(c.speed), c.ticks);
    }
    // 0.98 + 0.0125 is 0.9925, still short of 1; 0.99 + 0.0125 is 1.0025 and ripe.
    EXPECT_FALSE(is_ripe(grown_after_tick(0.98, 0.0125)));
    EXPECT_TRUE(is_ripe(grown_after_tick(0.99, 0.0125)));
}

TEST(GrowthRules, APlantPartlyGrownNeedsTheTicksThatAddUpToTheRest) {
    struct Case {
        double grown;
        double speed;
        std::optional<int64_t> ticks;
    };
    // At -1e300, adding 0.1 is lost in rounding, so the sum would stand still for ever and must
    // give nullopt.
    const Case cases[] = {
        {0.5, 0.02, 25},
        {0.99, 0.0125, 1},
        {1.0, 0.02, 0},
        {1.3, 0.0, 0},  // ripe already, whether or not it still grows
        {0.5, 0.0, std::nullopt},
        {-1e300, 0.1, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 0.1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grown);
        EXPECT_EQ(ticks_left_to_ripen(c.grown, c.speed), c.ticks);
    }
}

}  // namespace
}  // namespace orvik
