#include "frontend/fixed_steps.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <vector>

namespace orvik {
namespace {

constexpr double kStep = FixedSteps::kStepSeconds;

// The steps each reading of the clock gives, from a start at 10 s.
std::vector<int> steps_at(const std::vector<double>& readings) {
    FixedSteps steps(10.0);
    std::vector<int> result;
    for (const double now : readings) result.push_back(steps.advance(10.0 + now));
    return result;
}

TEST(FixedSteps, CountsWholeStepsOfRealTime) {
    const struct {
        const char* name;
        std::vector<double> readings;
        std::vector<int> steps;
    } cases[] = {
        {"a step is due one step after the start", {0.0, kStep * 0.99, kStep}, {0, 0, 1}},
        {"a 60 Hz display takes one a frame", {kStep, 2 * kStep, 3 * kStep, 4 * kStep}, {1, 1, 1, 1}},
        {"a 30 Hz display takes two a frame", {2 * kStep, 4 * kStep, 6 * kStep}, {2, 2, 2}},
        {"a fraction carries over to the next frame", {1.5 * kStep, 2.5 * kStep, 3.0 * kStep}, {1, 1, 1}},
        {"a stall catches up five steps and drops the rest", {kStep, 2.0, 2.0 + kStep, 2.0 + 2 * kStep}, {1, 5, 1, 1}},
        {"a clock that goes back takes none", {3 * kStep, kStep, 4 * kStep}, {3, 0, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(steps_at(c.readings), c.steps) << c.name;
}

TEST(FixedSteps, AFastDisplayStillStepsSixtyTimesASecond) {
    FixedSteps steps(0.0);
    int total = 0;
    for (int frame = 1; frame <= 144; ++frame) {
        const int due = steps.advance(frame / 144.0);
        EXPECT_LE(due, 1) << frame;
        total += due;
    }
    EXPECT_EQ(total, 60);
}

TEST(FixedSteps, TellsHowLongUntilTheNextStep) {
    FixedSteps steps(0.0);
    EXPECT_DOUBLE_EQ(steps.seconds_to_next(0.0), kStep);
    steps.advance(1.5 * kStep);
    EXPECT_DOUBLE_EQ(steps.seconds_to_next(1.5 * kStep), 0.5 * kStep);
    // After a dropped stall the next step is one step after the last one counted.
    steps.advance(5.0);
    EXPECT_NEAR(steps.seconds_to_next(5.0), kStep * 301 - 5.0, 1e-12);
}

// A sleep shorter than the wait wakes the loop early, and it spins the rest of the wait polling.
TEST(FixedSteps, SleepsTheWholeWaitRoundedUpToTheMicrosecond) {
    const struct {
        const char* name;
        double now;
        long long microseconds;  // give or take the one the rounding up may add
    } cases[] = {
        {"a whole step", 0.0, 16667},
        {"the last millisecond", kStep - 0.0004, 400},
        {"a fraction of a microsecond", kStep - 2e-7, 1},
        {"a step due already", kStep, 0},
        {"a step overdue", 2 * kStep, 0},
    };
    for (const auto& c : cases) {
        FixedSteps steps(0.0);
        const std::chrono::microseconds sleep = steps.sleep_to_next(c.now);
        EXPECT_NEAR(static_cast<double>(sleep.count()), static_cast<double>(c.microseconds), 1.0) << c.name;
        EXPECT_GE(steps.advance(c.now + std::chrono::duration<double>(sleep).count()), 1) << c.name << ": woke early";
    }
}

}  // namespace
}  // namespace orvik
