#pragma once

#include <cstdint>
#include <string>

namespace orvik {

// The two ways a time is shown to the player, each part at least two digits.
enum class TimeForm {
    // "02:05": minutes and seconds, whole hours dropped (3725 s shows as "02:05"); for the short
    // waits, which never reach an hour.
    minutes_seconds,
    // "01:02:05": hours as many digits as they need ("100:00:00"); for clocks that run for hours.
    hours_minutes_seconds,
};

// The countdown or duration of whole seconds in that form. A time that ran past zero shows as
// zeros ("00:00", "00:00:00").
std::string time_text(int64_t seconds, TimeForm form);

}  // namespace orvik
