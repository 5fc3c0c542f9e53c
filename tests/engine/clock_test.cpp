/*
 * Covers the clock that tests drive by hand and the one that follows real time. The manual clock
 * adds steps with advance and jumps with set, while the real one is read through the Clock base.
 */
#include "engine/clock.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace orvik {
namespace {

TEST(ClockTest, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(2.0);
    EXPECT_EQ(clock.now_seconds(), 2.0);
    // Sixty steps of 1/60 carry 2.0 to about 3.0; 1/60 is not exact in binary, so the sum needs a
    // tolerance.
    for (int frame = 0; frame < 60; ++frame) clock.advance(1.0 / 60.0);
    EXPECT_NEAR(clock.now_seconds(), 3.0, 1e-9);
    clock.set(100.0);
    EXPECT_EQ(clock.now_seconds(), 100.0);
    clock.set(0.5);  // setting may go back, e.g. to rerun a scenario
    EXPECT_EQ(clock.now_seconds(), 0.5);
}

TEST(ClockTest, ManualClockIgnoresBackwardAndNonFiniteSteps) {
    ManualClock clock;
    for (const double step :
         {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // The same clock takes all three steps, and one NaN let in would spoil the later readings
        // as well.
        clock.advance(step);
        EXPECT_EQ(clock.now_seconds(), 0.0) << step;
    }
}

TEST(ClockTest, RealClockStartsNearZeroAndNeverRunsBack) {
    const RealClock clock;
    const Clock& base = clock;
    double previous = base.now_seconds();
    EXPECT_GE(previous, 0.0);
    EXPECT_LT(previous, 60.0);
    for (int i = 0; i < 1000; ++i) {
        const double now = base.now_seconds();
        // Two quick readings may be equal, so the check is not strict.
        EXPECT_GE(now, previous);
        previous = now;
    }
}

}  // namespace
}  // namespace orvik
