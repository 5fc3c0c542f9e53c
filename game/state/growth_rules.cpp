#include "game/state/growth_rules.hpp"

namespace orvik {

namespace {

constexpr double kRipe = 1.0;
constexpr int64_t kMostTicks = 10'000'000;

}  // namespace

double grown_after_tick(double grown, double speed) { return grown + speed; }

bool is_ripe(double grown) { return grown >= kRipe; }

std::optional<int64_t> ticks_to_ripen(double speed) { return ticks_left_to_ripen(0.0, speed); }

std::optional<int64_t> ticks_left_to_ripen(double grown, double speed) {
    if (is_ripe(grown)) return 0;
    // Also refuses a speed or a share that is not a number.
    if (!(speed * static_cast<double>(kMostTicks) >= kRipe - grown)) return std::nullopt;
    int64_t ticks = 0;
    while (!is_ripe(grown)) {
        grown = grown_after_tick(grown, speed);
        ++ticks;
    }
    return ticks;
}

}  // namespace orvik
