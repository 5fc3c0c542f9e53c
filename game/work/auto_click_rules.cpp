/*
 * Picks the pace of the auto-click from the job, the level and the switch, reading a table only
 * for levels 1 to 5.
 */
#include "game/work/auto_click_rules.hpp"

#include <array>

namespace orvik {

namespace {

constexpr double kSlowestBarTick = 1.0;
constexpr std::array<double, AutoClick::max_level> kBarTicks{0.8, 0.6, 0.3, 0.2, 0.1};
constexpr std::array<double, AutoClick::max_level> kPilePicks{0.5, 0.4, 0.3, 0.2, 0.1};

bool on_sale(int64_t level) { return level >= 1 && level <= AutoClick::max_level; }

// The level must have passed on_sale, since level 1 reads entry 0. Level 3 reads entry 2, 0.3 s
// for either job; level 1 gives the bar 0.8 s and the pile 0.5 s.
double by_level(const std::array<double, AutoClick::max_level>& table, int64_t level) {
    return table[static_cast<size_t>(level - 1)];
}

}  // namespace

std::optional<double> auto_click_interval(AutoClickJob job, AutoClick auto_click) {
    const int64_t level = auto_click.level;
    switch (job) {
    case AutoClickJob::progress_bar:
        if (level == 0) return std::nullopt;
        if (!auto_click.switched_on || !on_sale(level)) return kSlowestBarTick;
        return by_level(kBarTicks, level);
    case AutoClickJob::grab_pile:
        if (!auto_click.switched_on || !on_sale(level)) return std::nullopt;
        return by_level(kPilePicks, level);
    }
    return std::nullopt;
}

}  // namespace orvik
