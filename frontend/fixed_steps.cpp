/*
 * Counts whole steps since a fixed start: advance() hands out those due but not yet counted, and
 * the waiting methods aim at the step after the last one counted.
 */
#include "frontend/fixed_steps.hpp"

#include <cmath>

namespace orvik {

namespace {

// A clock reading that lands on a step's due time within rounding counts as reaching it.
constexpr double kTolerance = 1e-9;

}  // namespace

FixedSteps::FixedSteps(double start) : start_(start) {}

int64_t FixedSteps::_due_by(double now) const {
    return static_cast<int64_t>(std::floor((now - start_) / kStepSeconds + kTolerance));
}

int FixedSteps::advance(double now) {
    const int64_t due = _due_by(now);
    // With 100 counted and 130 due, the count jumps to 125 and 5 steps are returned; the other 25
    // are lost for good.
    if (due - counted_ > kMaxCatchUp) counted_ = due - kMaxCatchUp;
    if (due <= counted_) return 0;
    const auto steps = static_cast<int>(due - counted_);
    counted_ = due;
    return steps;
}

double FixedSteps::seconds_to_next(double now) const {
    return start_ + static_cast<double>(counted_ + 1) * kStepSeconds - now;
}

std::chrono::microseconds FixedSteps::sleep_to_next(double now) const {
    const double wait = seconds_to_next(now);
    if (wait <= 0.0) return std::chrono::microseconds::zero();
    return std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(wait));
}

}  // namespace orvik
