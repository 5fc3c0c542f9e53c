#pragma once

#include <string>
#include <vector>

#include "plugins/rewarded_video_client.hpp"

namespace orvik {

// Test double: remembers the requests in order ("load", "show") and answers nothing by itself.
// A test delivers any notification, in any order, by emitting the client's signals.
class RecordingRewardedVideo : public RewardedVideoClient {
public:
    void load() override { requests_.emplace_back("load"); }
    void show() override { requests_.emplace_back("show"); }

    const std::vector<std::string>& requests() const { return requests_; }
    int loads() const;
    int shows() const;
    void clear() { requests_.clear(); }

private:
    std::vector<std::string> requests_;
};

}  // namespace orvik
