#pragma once

#include <cstdint>
#include <string>

namespace orvik {

// A short wait as minutes:seconds, each at least two digits ("02:00", "00:59"). Whole hours
// are dropped, so 3725 s shows as "02:05": the countdowns that use it never reach an hour.
// A wait that ran past zero shows as "00:00".
std::string format_time(int64_t seconds);

}  // namespace orvik
