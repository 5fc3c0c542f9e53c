/*
 * Counts loads and shows by scanning the request list, so clear() also brings both counts to zero.
 */
#include "tests/doubles/recording_rewarded_video.hpp"

#include <algorithm>

namespace orvik {

int RecordingRewardedVideo::loads() const {
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), "load"));
}

int RecordingRewardedVideo::shows() const {
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), "show"));
}

}  // namespace orvik
