#pragma once

#include <string_view>

#include "engine/node.hpp"

namespace orvik {

// A component that asks for a rewarded video on its own behalf: the video's reward goes to it.
class RewardedVideoRequester {
public:
    virtual ~RewardedVideoRequester() = default;
    virtual void _on_rewarded() = 0;
    // False once the requester no longer wants the reward of the video it asked for (that video
    // was closed early and what it was for is over): the reward of a later video then pays by the
    // other routes instead of going nowhere.
    virtual bool waits_for_reward() const { return true; }
};

// The global service that shows rewarded videos (`/root/Ads`), as the components that ask for a
// video on their own behalf see it.
class RewardedVideos {
public:
    static constexpr std::string_view kDefaultLogEvent = "start_revarded_video";

    virtual ~RewardedVideos() = default;
    // True while no video is ready to show; callers offer a video only while it is false.
    virtual bool disabled() const = 0;
    // Shows a video whose reward goes to `object` (through `_on_rewarded` when it has one).
    virtual void show_ads_from_object(Node& object, std::string_view log_event = kDefaultLogEvent) = 0;

    // The service of the tree `node` is in, or none.
    static RewardedVideos* of(const Node& node);
};

}  // namespace orvik
