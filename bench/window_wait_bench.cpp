// The window's waiting on a still screen, played on a simulated clock: each pass of the loop
// polls the events once, takes the steps due and then sleeps as FixedSteps says, as GameWindow
// does when nothing is drawn. A loop that sleeps the whole wait polls once a step; one that wakes
// early spins the rest of the wait polling, and a still window then costs a few percent of a core.
#include <benchmark/benchmark.h>
#include <chrono>

#include "frontend/fixed_steps.hpp"

namespace orvik {
namespace {

// A still pass: its events polled, its steps taken, the screen found unchanged.
constexpr double kStillPassSeconds = 4e-6;
// The system ends a sleep this much after it was asked to (Linux's default timer slack).
constexpr double kLateWakeSeconds = 50e-6;

struct WaitCounts {
    long long polls = 0;
    long long sleeps = 0;
    long long steps = 0;
    long long idle_polls = 0;  // passes that found no step due: woken early
};

WaitCounts one_simulated_second() {
    WaitCounts counts;
    // Started a step ago, so the second holds sixty steps due, the first at its start.
    FixedSteps steps(-FixedSteps::kStepSeconds);
    double now = 0.0;
    while (now < 1.0) {
        ++counts.polls;
        const int due = steps.advance(now);
        counts.steps += due;
        if (due == 0) ++counts.idle_polls;
        now += kStillPassSeconds;
        if (const std::chrono::microseconds sleep = steps.sleep_to_next(now); sleep.count() > 0) {
            ++counts.sleeps;
            now += std::chrono::duration<double>(sleep).count() + kLateWakeSeconds;
        }
    }
    return counts;
}

void BM_WaitForNextStepPerSimulatedSecond(benchmark::State& state) {
    WaitCounts total;
    for (auto _ : state) {
        const WaitCounts second = one_simulated_second();
        total.polls += second.polls;
        total.sleeps += second.sleeps;
        total.steps += second.steps;
        total.idle_polls += second.idle_polls;
    }
    const auto per_second = [&](long long count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["polls_per_second"] = per_second(total.polls);
    state.counters["sleeps_per_second"] = per_second(total.sleeps);
    state.counters["steps_per_second"] = per_second(total.steps);
    state.counters["idle_polls_per_second"] = per_second(total.idle_polls);
}
BENCHMARK(BM_WaitForNextStepPerSimulatedSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvik
