/*
 * Checks, row by row, how a step's stored mark, the step before it and its progress combine into
 * one phase.
 */
#include "game/places/tutorial_step_rules.hpp"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(TutorialStepPhase, WaitsForTheStepBeforeAndStaysDoneOnceStored) {
    struct Case {
        bool stored_done;
        bool previous_done;
        int64_t progress;
        int64_t at_least;
        StepPhase phase;
    };
    // The stored mark outranks everything, then comes the step before, and only then the count:
    // with both flags settled as false and true, 9 of 10 still shows and 12 of 10 is done.
    const Case cases[] = {
        {false, true, 0, 1, StepPhase::shown},
        {false, true, 1, 1, StepPhase::done},
        {false, true, 9, 10, StepPhase::shown},
        {false, true, 12, 10, StepPhase::done},
        {false, false, 0, 1, StepPhase::waiting},
        {false, false, 5, 1, StepPhase::waiting},  // met out of turn: it still waits its turn
        {true, true, 0, 1, StepPhase::done},       // the count fell again after the step was done
        {true, false, 0, 1, StepPhase::done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored_done << " previous " << c.previous_done
                                          << " progress " << c.progress << "/" << c.at_least);
        EXPECT_EQ(tutorial_step_phase(c.stored_done, c.previous_done, c.progress, c.at_least), c.phase);
    }
}

}  // namespace
}  // namespace orvik
