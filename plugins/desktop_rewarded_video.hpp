#pragma once

#include <string>
#include <string_view>

#include "engine/node_ref.hpp"
#include "plugins/rewarded_video_client.hpp"
#include "plugins/rewarded_video_overlay.hpp"

namespace orvik {

class Node;
class ProjectSettings;
class Timer;

// The desktop build's ad network. It behaves as the network does, on the tree's time: a load
// answers after a short delay (or fails, where there is no network), and showing puts a
// full-screen video over the current screen whose countdown must run to the end to earn the
// reward. Its timer lives under `host` (the ads service), which must outlive it in the tree.
class DesktopRewardedVideo : public RewardedVideoClient {
public:
    struct Behaviour {
        double load_seconds = 2.0;
        double video_seconds = 5.0;
        // Empty: loads succeed. Otherwise every load fails with this error text.
        std::string load_failure;
        std::string picture = "images/ui/ads_video.png";

        // The project settings "ads/desktop_load_seconds", "ads/desktop_video_seconds" and
        // "ads/desktop_fails_to_load"; a browser build ("HTML5") has no ad network at all.
        static Behaviour from_project(const ProjectSettings& project, std::string_view os_name);
    };

    static constexpr const char* timer_name = "DesktopRewardedVideoTimer";
    // What the stand-in's network says the reward is; the game pays its own.
    static constexpr const char* reward_type = "reward";
    static constexpr int64_t reward_amount = 1;

    DesktopRewardedVideo(Node& host, RewardedVideoSettings settings, Behaviour behaviour);
    ~DesktopRewardedVideo() override;
    DesktopRewardedVideo(const DesktopRewardedVideo&) = delete;
    DesktopRewardedVideo& operator=(const DesktopRewardedVideo&) = delete;

    // A load asked for while one is under way is the same load.
    void load() override;
    void show() override;

    bool has_video() const { return has_video_; }
    // The video on screen, or null.
    RewardedVideoOverlay* overlay() const { return overlay_.get(); }
    const Behaviour& behaviour() const { return behaviour_; }

private:
    // What the timer delivers when it runs out.
    enum class Answer { none, load, refused_show };

    Timer* _timer();
    void _answer_later(Answer answer, double seconds);
    void _deliver();

    Node& host_;
    RewardedVideoSettings settings_;
    Behaviour behaviour_;
    NodeRef<Timer> timer_;
    NodeRef<RewardedVideoOverlay> overlay_;
    Answer pending_ = Answer::none;
    bool has_video_ = false;
};

}  // namespace orvik
