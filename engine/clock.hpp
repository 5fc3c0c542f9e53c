#pragma once

#include <chrono>

namespace orvik {

// Where the scene tree gets its time from: the real clock for play, a manual one for
// tests and the headless runner, so that every timed rule can be stepped exactly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now_seconds() const = 0;
};

// Monotonic time in seconds since the clock was made.
class RealClock : public Clock {
public:
    RealClock();
    double now_seconds() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// Time that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(double start_seconds = 0.0);
    double now_seconds() const override { return now_; }

    // Moves time forward; a negative or non-finite step is ignored, as time never runs back.
    void advance(double seconds);
    void set(double seconds);

private:
    double now_;
};

}  // namespace orvik
