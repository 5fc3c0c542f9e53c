#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/node_ref.hpp"
#include "game/ads/rewarded_video.hpp"
#include "game/analytics/event_type.hpp"
#include "plugins/rewarded_video_client.hpp"

namespace orvik {

class ClassRegistry;
class Timer;

// The rewarded-video service ("/root/Ads"). It keeps one video loaded through the ad network's
// client, shows it on request and pays the reward: to the component that asked for the video on
// its own behalf, else 5 craft bonus charges or 50 coins and 50 energy. Every reward is saved at
// once and reported as an impression. A load that fails is asked for again after a wait that
// doubles up to a minute, so a network that is down is not asked every frame.
class Ads : public Node, public RewardedVideos {
public:
    Ads();
    std::string_view class_name() const override { return "Ads"; }
    static void register_class(ClassRegistry& registry);

    // The service of the tree the node is in; null when there is none.
    static Ads* of(const Node& node);

    // Subscribes to the client's notifications; once the service runs it asks for a video at once.
    void set_client(std::unique_ptr<RewardedVideoClient> client);
    RewardedVideoClient* client() const { return client_.get(); }

    // True while no video is ready to show: ads buttons mirror it.
    bool disabled() const override { return disabled_; }
    // The route of the next reward that no component asked for: bonus charges or coins and energy.
    bool is_bonus() const { return is_bonus_; }
    // The component waiting for its reward, or null. It waits until a reward comes, whichever
    // request showed the video that earned it.
    Node* pending_object() const { return object_rewarded_.get(); }

    // Neither show looks at `disabled`: callers offer a video only while it is false.
    void show_ads(bool for_bonus = false);
    void show_ads_from_object(Node& object, std::string_view log_event = kDefaultLogEvent) override;

    // The waits before asking again after failed loads: 1, 2, 4 … seconds, at most this.
    static constexpr double first_retry_seconds = 1.0;
    static constexpr double max_retry_seconds = 60.0;
    static constexpr const char* retry_timer_name = "LoadRetry";

    static constexpr int64_t bonus_reward = 5;
    static constexpr int64_t coin_reward = 50;
    static constexpr int64_t energy_reward = 50;

protected:
    void _ready() override;

private:
    void _subscribe();
    void _load();
    void _show();
    void _on_rewarded_video_ad_loaded();
    void _on_rewarded_video_ad_failed_to_load(const std::string& error);
    void _on_rewarded_video_ad_opened();
    void _on_rewarded_video_ad_closed();
    void _on_rewarded();
    // The reward of the object route; false when the object is gone before its reward came.
    bool _reward_pending_object();
    void _add(std::string_view item_id, int64_t amount) const;
    void _report(EventType type, std::string_view event_id) const;
    void _retry_later();
    void _stop_retry();

    std::unique_ptr<RewardedVideoClient> client_;
    bool disabled_ = true;
    bool is_bonus_ = false;
    NodeRef<Node> object_rewarded_;
    // Set while an object waits, so one freed meanwhile is told apart from none at all.
    bool object_pending_ = false;
    Timer* retry_ = nullptr;
    double next_retry_seconds_ = first_retry_seconds;
};

}  // namespace orvik
