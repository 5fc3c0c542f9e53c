#pragma once

#include <cstdint>

namespace orvik {

// Where a tutorial step stands: waiting for the step before it, shown until its condition is
// met, or done for good.
enum class StepPhase { waiting, shown, done };

// A step stored as done stays done. Otherwise it waits until the step before it is done (a
// first step has none to wait for), and is then done once `progress` reaches `at_least`; a
// condition met while the step still waits completes it only when its turn comes, so that the
// steps are done, and shown, in their order.
StepPhase tutorial_step_phase(bool stored_done, bool previous_done, int64_t progress, int64_t at_least);

}  // namespace orvik
