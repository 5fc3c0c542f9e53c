/*
 * Turns the growth ticks a plant still needs into the clock text the player sees, counted in whole
 * seconds.
 */
#include "game/farming/ripening_rules.hpp"

#include <cmath>
#include <cstdint>
#include <optional>

#include "game/state/growth_rules.hpp"
#include "game/widgets/time_text.hpp"

namespace orvik {

std::string ripening_time_text(double grown, double speed, double tick_seconds) {
    const std::optional<int64_t> ticks = ticks_left_to_ripen(grown, speed);
    if (!ticks) return {};
    // Rounding up keeps a plant with 0.4 s left at one second instead of zero.
    const auto seconds = static_cast<int64_t>(std::ceil(static_cast<double>(*ticks) * tick_seconds));
    return time_text(seconds, seconds >= 3600 ? TimeForm::hours_minutes_seconds : TimeForm::minutes_seconds);
}

}  // namespace orvik
