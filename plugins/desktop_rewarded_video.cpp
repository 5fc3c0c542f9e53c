/*
 * Imitates an ad network with one timer and one overlay. load and show's refusal put their answer
 * in pending_, and _deliver turns it into a signal when the timer runs out. A successful load sets
 * has_video_, which show spends on an overlay whose own signals are passed on as opened, rewarded
 * and closed. A video must therefore be loaded again for each showing.
 */
#include "plugins/desktop_rewarded_video.hpp"

#include <algorithm>
#include <memory>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "plugins/ad_project_settings.hpp"

namespace orvik {

namespace {
std::string yes_no(bool value) { return value ? "yes" : "no"; }
}  // namespace

DesktopRewardedVideo::Behaviour DesktopRewardedVideo::Behaviour::from_project(const ProjectSettings& project,
                                                                              std::string_view os_name) {
    Behaviour behaviour;
    behaviour.load_seconds = ad_setting_seconds(project, "ads/desktop_load_seconds", behaviour.load_seconds, 0.0, 60.0);
    behaviour.video_seconds =
        ad_setting_seconds(project, "ads/desktop_video_seconds", behaviour.video_seconds, 1.0, 60.0);
    // The browser case is tested first, so its error text is used even when the project flag is
    // set.
    if (os_name == "HTML5") {
        behaviour.load_failure = "no ad network in the browser build";
    } else if (ad_setting_flag(project, "ads/desktop_fails_to_load", false)) {
        behaviour.load_failure = "no ad network (ads/desktop_fails_to_load is set)";
    }
    return behaviour;
}

DesktopRewardedVideo::DesktopRewardedVideo(Node& host, RewardedVideoSettings settings, Behaviour behaviour)
    : host_(host), settings_(std::move(settings)), behaviour_(std::move(behaviour)) {}

DesktopRewardedVideo::~DesktopRewardedVideo() {
    // Both may outlive the stand-in (the overlay on the screen, the timer under the host until
    // the host's children go); neither may call into it afterwards.
    if (Timer* timer = timer_.get()) timer->timeout.disconnect_all();
    if (RewardedVideoOverlay* overlay = overlay_.get()) {
        overlay->started.disconnect_all();
        overlay->watched.disconnect_all();
        overlay->dismissed.disconnect_all();
    }
}

void DesktopRewardedVideo::load() {
    // Only a waiting load is a duplicate. A waiting refused_show is overwritten, and the caller
    // then gets the load's answer alone.
    if (pending_ == Answer::load) return;
    _answer_later(Answer::load, behaviour_.load_seconds);
}

void DesktopRewardedVideo::show() {
    if (overlay_) {
        log::line("Ads: desktop: a video is already showing");
        return;
    }
    SceneTree* tree = host_.tree();
    if (!tree) {
        log::line("Ads: desktop: not in a running game, no video shown");
        return;
    }
    if (!has_video_) {
        log::line("Ads: desktop: no video is ready to show");
        // A load under way answers by itself; otherwise the refusal is the answer, so the
        // caller learns that it must load again.
        if (pending_ == Answer::none) _answer_later(Answer::refused_show, 0.0);
        return;
    }
    // Spent on showing, whether or not the video is watched to the end. A load made while it plays
    // can already ready the next one.
    has_video_ = false;

    const std::string asked =
        "Desktop stand-in for the ad network: " + std::string(settings_.real_ads ? "real ads" : "test ads") +
        ", ad unit " + (settings_.ad_unit_id.empty() ? std::string("(none set)") : settings_.ad_unit_id);
    const std::string targeting = "child-directed: " + yes_no(settings_.child_directed) +
                                  ", personalised: " + yes_no(settings_.personalized) +
                                  ", max rating: " + settings_.max_ad_content_rating;
    auto owned = std::make_unique<RewardedVideoOverlay>(behaviour_.video_seconds, asked, targeting, behaviour_.picture);
    RewardedVideoOverlay& overlay = *owned;
    // Connected before the overlay joins the tree, so no signal is missed. The overlay emits
    // started from its first _process, which keeps opened from firing inside show().
    overlay.started.connect([this] { opened.emit(); });
    overlay.watched.connect([this] { rewarded.emit(reward_type, reward_amount); });
    overlay.dismissed.connect([this] { closed.emit(); });
    overlay_ = overlay.ref<RewardedVideoOverlay>();
    // The last child of the screen is drawn and pressed above everything on it.
    Node* screen = tree->current_scene();
    (screen ? *screen : tree->root()).add_child(std::move(owned));
    overlay.set_global_position({0.0, 0.0});
}

// Made on first use and then reused; if the node has gone, the empty reference leads to a new one.
Timer* DesktopRewardedVideo::_timer() {
    if (Timer* timer = timer_.get()) return timer;
    auto& timer = host_.make_child<Timer>(timer_name);
    timer.one_shot = true;
    timer.timeout.connect([this] { _deliver(); });
    timer_ = timer.ref<Timer>();
    return &timer;
}

void DesktopRewardedVideo::_answer_later(Answer answer, double seconds) {
    // There is a single slot and a single timer, so a later answer replaces the waiting one and
    // restarts the wait.
    pending_ = answer;
    // The shortest wait is one step of the tree: an answer never comes from inside a request.
    _timer()->start(std::max(seconds, Timer::min_wait_time));
}

void DesktopRewardedVideo::_deliver() {
    const Answer answer = pending_;
    // Cleared before any signal goes out: a failed_to_load handler may call load() at once, which
    // would otherwise be dropped as a duplicate or wiped afterwards.
    pending_ = Answer::none;
    if (answer == Answer::refused_show) {
        failed_to_load.emit("no video is ready to show");
    } else if (answer == Answer::load && !behaviour_.load_failure.empty()) {
        failed_to_load.emit(behaviour_.load_failure);
    } else if (answer == Answer::load) {
        // Set before the signal, so a loaded handler can call show() directly.
        has_video_ = true;
        loaded.emit();
    }
}

}  // namespace orvik
