/*
 * Works out a tutorial step's phase from its arguments alone, keeping no state, with the stored
 * flag outranking the order.
 */
#include "game/places/tutorial_step_rules.hpp"

namespace orvik {

StepPhase tutorial_step_phase(bool stored_done, bool previous_done, int64_t progress, int64_t at_least) {
    if (stored_done) return StepPhase::done;
    if (!previous_done) return StepPhase::waiting;
    return progress >= at_least ? StepPhase::done : StepPhase::shown;
}

}  // namespace orvik
