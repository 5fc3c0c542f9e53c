/*
 * Pins the arithmetic of the fishing game without a scene, with tables that sit on and right
 * beside the thresholds. A roll picks the fish, the countdown step says when a run ends, and the
 * net check tells whether a position counts as inside. For movement, burst_directions gives the
 * range a heading is drawn from, and swim_step and swims_right turn that heading into a step and a
 * facing.
 */
#include "game/fishing/fishing_rules.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace orvik {
namespace {

TEST(FishingRules, TheRollPicksTheFishByItsBand) {
    struct Case {
        int64_t roll;
        size_t fish;
    };
    // The range 0 to 100 holds 101 rolls, split into bands of 40, 20, 20, 16 and 5.
    const Case cases[] = {
        {0, 0},
        {39, 0},
        {40, 1},
        {59, 1},
        {60, 2},
        {79, 2},
        {80, 3},
        // 95 is the last roll of fish 3, the rarest fish has the five above it.
        {95, 3},
        {96, 4},
        {100, 4},
        // Out of the range: its nearest end.
        {-1, 0},
        {101, 4},
        {std::numeric_limits<int64_t>::min(), 0},
        {std::numeric_limits<int64_t>::max(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "roll " << c.roll);
        EXPECT_EQ(fish_for_roll(c.roll), c.fish);
    }
}

TEST(FishingRules, TheEdgeOfTheNetIsInside) {
    struct Case {
        Vec2 fish;
        bool inside;
    };
    // The net is a circle of radius 100 around the origin: (60, 80) is exactly 100 away and
    // inside, (71, 71) is about 100.4 away and outside.
    const Case cases[] = {
        {{0, 0}, true},       {{100, 0}, true},     {{0, -100}, true},    {{60, 80}, true},  {{-60, -80}, true},
        {{100.01, 0}, false}, {{0, 100.01}, false}, {{60.01, 80}, false}, {{71, 71}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fish at " << c.fish.x << ", " << c.fish.y);
        EXPECT_EQ(inside_catch_circle(c.fish), c.inside);
    }
}

TEST(FishingRules, TheCountdownEndsOnceItIsAtOne) {
    struct Case {
        double before;
        double left;
        bool ends;
    };
    const Case cases[] = {
        {5.0, 4.0, false},   {3.0, 2.0, false}, {2.0, 1.0, true},  {2.5, 1.5, false},
        {2.01, 1.01, false}, {1.5, 0.5, true},  {0.0, -1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "countdown " << c.before);
        const CountdownTick tick = countdown_tick(c.before);
        EXPECT_DOUBLE_EQ(tick.left, c.left);
        EXPECT_EQ(tick.run_ends, c.ends);
    }
    // Each comparison with NaN is false, so an end check written as left <= 1 would not stop this
    // countdown.
    EXPECT_TRUE(countdown_tick(std::nan("")).run_ends) << "a countdown that is no number must not run for ever";
}

TEST(FishingRules, ABurstHeadsBackTowardsTheLineAtFifty) {
    struct Case {
        double x;
        double from;
        double to;
    };
    // Read through swim_step, 90 to 270 is the half circle that never steps right, and -90 to 89
    // the half that never steps left. Exactly at 50 neither side applies and the whole circle is
    // open.
    const Case cases[] = {
        {0.0, 90.0, 270.0},   {49.99, 90.0, 270.0}, {-300.0, 90.0, 270.0},
        {50.01, -90.0, 89.0}, {300.0, -90.0, 89.0}, {50.0, 0.0, 360.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x);
        const DirectionRange range = burst_directions(c.x);
        EXPECT_EQ(range.from, c.from);
        EXPECT_EQ(range.to, c.to);
    }
}

TEST(FishingRules, ADragMovesTheFishATenthOfThePointerByItsWeight) {
    struct Case {
        Vec2 from;
        Vec2 to;
        Vec2 weight;
        Vec2 step;
    };
    // The weight multiplies the step, so a larger one moves the fish further and zero pins that
    // axis: 50 * 0.1 * 2 = 10 sideways, 50 * 0.1 * 0.5 = 2.5 down.
    const Case cases[] = {
        {{0, 0}, {50, 0}, {1, 1}, {5, 0}},      {{100, 40}, {100, 40}, {1, 1}, {0, 0}},
        {{10, 10}, {-40, 60}, {1, 1}, {-5, 5}}, {{0, 0}, {50, 50}, {2, 0.5}, {10, 2.5}},
        {{0, 0}, {50, 50}, {0, 3}, {0, 15}},    {{0, 0}, {300, -200}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "to " << c.to.x << ", " << c.to.y << " weight " << c.weight.x << ", " << c.weight.y);
        const Vec2 step = drag_step(c.from, c.to, c.weight);
        EXPECT_DOUBLE_EQ(step.x, c.step.x);
        EXPECT_DOUBLE_EQ(step.y, c.step.y);
    }
}

TEST(FishingRules, TheFishSwimsAlongItsDirectionAndFacesIt) {
    struct Case {
        double direction;
        Vec2 step;
        bool right;
    };
    // Degrees run anticlockwise while y grows downwards, so 90 steps to y = -2. The facing goes by
    // the number and not by the step: 270 and -90 move alike but face opposite ways.
    const Case cases[] = {
        {180.0, {-2, 0}, false},
        {0.0, {2, 0}, true},
        {90.0, {0, -2}, false},
        {270.0, {0, 2}, false},
        {-90.0, {0, 2}, true},
        {89.0, {std::cos(89.0 * std::numbers::pi / 180) * 2, -std::sin(89.0 * std::numbers::pi / 180) * 2}, true},
        {360.0, {2, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << c.direction);
        const Vec2 step = swim_step(c.direction, 2.0);
        // The cosine of 90 degrees comes out as a tiny non-zero double, so the steps need a
        // tolerance.
        EXPECT_NEAR(step.x, c.step.x, 1e-12);
        EXPECT_NEAR(step.y, c.step.y, 1e-12);
        EXPECT_EQ(swims_right(c.direction), c.right);
    }
}

}  // namespace
}  // namespace orvik
