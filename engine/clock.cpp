/*
 * Gives time in seconds, either measured on the steady clock, which changes to the system time do
 * not disturb, or held as a number that callers move.
 */
#include "engine/clock.hpp"

#include <cmath>

namespace orvik {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::now_seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

ManualClock::ManualClock(double start_seconds) : now_(start_seconds) {}

void ManualClock::advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) now_ += seconds;
}

void ManualClock::set(double seconds) { now_ = seconds; }

}  // namespace orvik
