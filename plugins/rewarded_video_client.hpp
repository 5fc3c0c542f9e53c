#pragma once

#include <cstdint>
#include <string>

#include "engine/node.hpp"
#include "engine/signal.hpp"

namespace orvik {

class ProjectSettings;

// How the ad network is asked for rewarded videos; read from the project settings
// ("ads/rewarded_ad_unit_id", "ads/real_ads", "ads/child_directed", "ads/personalized",
// "ads/max_ad_content_rating"). The ad unit id is a deployment setting: a phone build needs the
// one its publisher was given.
struct RewardedVideoSettings {
    std::string ad_unit_id;
    // False asks the network for its test ads, which pay nothing to anyone.
    bool real_ads = true;
    bool child_directed = false;
    bool personalized = true;
    // One of the network's content ratings: "G", "PG", "T" or "MA".
    std::string max_ad_content_rating = "T";

    // A missing key keeps its default; a value of the wrong kind does too, with a log line.
    static RewardedVideoSettings from_project(const ProjectSettings& project);
};

// The ad network's rewarded video as the game uses it: two requests and five notifications.
// Requests return at once; the notifications arrive on the main thread, on a later frame than
// the request that caused them, never from inside a request.
class RewardedVideoClient {
public:
    virtual ~RewardedVideoClient() = default;

    // Asks for a video to be made ready; `loaded` or `failed_to_load` answers.
    virtual void load() = 0;
    // Shows the ready video: `opened`, then `rewarded` if it was watched to the end, then
    // `closed`. Without a ready video the answer is `failed_to_load`.
    virtual void show() = 0;

    Signal<> loaded;
    // The network's error text.
    Signal<std::string> failed_to_load;
    Signal<> opened;
    Signal<> closed;
    // The reward type and amount the network was set up with; the game decides what it pays.
    Signal<std::string, int64_t> rewarded;
};

}  // namespace orvik
