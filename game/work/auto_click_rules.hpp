#pragma once

#include <cstdint>
#include <optional>

namespace orvik {

// The jobs the player's auto-click does by itself, each at its own pace.
enum class AutoClickJob {
    progress_bar,  // the ticks of a run of work
    grab_pile,     // the pieces of a random pile, after the first one taken by hand
};

// The auto-click as the player owns it: the level bought (0 for none) and its on/off switch.
struct AutoClick {
    int64_t level = 0;
    bool switched_on = true;

    static constexpr int64_t max_level = 5;
};

// Seconds between two strokes the auto-click makes on the job; none where it leaves the job to
// the player's hands. A progress bar ticks by itself from level 1 on, once a second while the
// switch is off or above the levels on sale; a pile is picked only at levels 1 to 5, switched on.
std::optional<double> auto_click_interval(AutoClickJob job, AutoClick auto_click);

}  // namespace orvik
