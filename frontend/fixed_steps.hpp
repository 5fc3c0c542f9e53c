#pragma once

#include <chrono>
#include <cstdint>

namespace orvik {

// Turns the real time of the window into whole logic steps of 1/60 s, so the game advances
// exactly as the headless runner steps it whatever the display's rate. After a stall only a
// few steps are caught up and the rest of the lost time is dropped: a burst of timers all
// firing at once would play as a jump anyway.
class FixedSteps {
public:
    // `start` on the clock that advance() is given later; the first step is due one step after it.
    explicit FixedSteps(double start);

    // The steps due by `now` that have not been taken yet, at most kMaxCatchUp.
    int advance(double now);
    // How long from `now` until the next step is due (zero or less when one is due already).
    double seconds_to_next(double now) const;
    // How long the loop sleeps from `now`: the whole wait, rounded up to the microsecond, so it
    // wakes once per step and never before the step is due. Zero when one is due already.
    std::chrono::microseconds sleep_to_next(double now) const;

    static constexpr double kStepSeconds = 1.0 / 60.0;
    static constexpr int kMaxCatchUp = 5;

private:
    int64_t _due_by(double now) const;

    double start_;
    // Steps taken or dropped since start_, so no rounding drifts over a long run.
    int64_t counted_ = 0;
};

}  // namespace orvik
