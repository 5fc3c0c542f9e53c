#pragma once

#include <string>

namespace orvik {

// How long a plant grown `grown` so far still needs at `speed` a tick of `tick_seconds`, as a
// bed and the seed picker show it: "00:34", or "01:02:05" from an hour on; empty for a plant
// that never ripens.
std::string ripening_time_text(double grown, double speed, double tick_seconds);

}  // namespace orvik
