#include "plugins/rewarded_video_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "plugins/overlay_parts.hpp"

namespace orvik {

namespace {
// The frame the picture plays on, and the bar under it, in scene units from the screen centre.
constexpr Vec2 kFrameCentre{0.0, -60.0};
constexpr Vec2 kFrameSize{760.0, 330.0};
constexpr double kBarY = 128.0;
constexpr double kBarHeight = 14.0;
// How far the picture swings from the frame's centre, leaving room for its own size.
constexpr Vec2 kSwing{290.0, 100.0};
// A hair below a whole number of frames of a whole number of seconds still counts as the end.
constexpr double kEndTolerance = 1e-9;

}  // namespace

RewardedVideoOverlay::RewardedVideoOverlay(double seconds, std::string first_line, std::string second_line,
                                           std::string picture)
    : Node2D(node_name), duration_(seconds) {
    _build(std::move(first_line), std::move(second_line), std::move(picture));
}

void RewardedVideoOverlay::_build(std::string first_line, std::string second_line, std::string picture) {
    // Larger than the screen, so its rounded corners stay off it; as the first child it lies
    // under the parts and takes every tap that misses them.
    add_overlay_panel(*this, "Backdrop", {}, {1400.0, 840.0}, {0.03, 0.04, 0.07, 0.95});
    add_overlay_label(*this, "Title", "Rewarded video", -318.0, 40, {1.0, 0.88, 0.54, 1.0});
    add_overlay_label(*this, "Asked", std::move(first_line), -278.0, 18, {0.75, 0.78, 0.85, 1.0});
    add_overlay_label(*this, "Targeting", std::move(second_line), -254.0, 18, {0.75, 0.78, 0.85, 1.0});
    add_overlay_panel(*this, "Frame", kFrameCentre, kFrameSize, {0.16, 0.3, 0.46, 1.0});
    picture_ = &make_child<Sprite>("Picture");
    picture_->set_texture(std::move(picture));
    picture_->set_scale({1.6, 1.6});
    add_overlay_panel(*this, "Track", {0.0, kBarY}, {kFrameSize.x, kBarHeight}, {0.2, 0.22, 0.27, 1.0});
    progress_ = &add_overlay_panel(*this, "Progress", {0.0, kBarY}, {0.0, kBarHeight}, {1.0, 0.75, 0.2, 1.0});
    countdown_ = &add_overlay_label(*this, "Countdown", "", 212.0, 96, {1.0, 1.0, 1.0, 1.0});
    countdown_->set_outline_size(3);
    close_ = &add_overlay_panel(*this, "Close", {0.0, 310.0}, {340.0, 64.0}, {0.45, 0.2, 0.2, 1.0});
    close_->set_font_size(26);
    close_->pressed.connect(*this, [this] { close(); });
    _move_picture();
    _show_progress();
}

double RewardedVideoOverlay::seconds_left() const { return std::max(0.0, duration_ - elapsed_); }

void RewardedVideoOverlay::close() {
    if (dismissed_) return;
    dismissed_ = true;
    dismissed.emit();
    queue_free();
}

void RewardedVideoOverlay::_process(double delta) {
    if (dismissed_) return;
    if (!started_) {
        started_ = true;
        started.emit();
    }
    if (watched_) return;
    elapsed_ += delta;
    if (elapsed_ >= duration_ - kEndTolerance) {
        elapsed_ = duration_;
        watched_ = true;
        watched.emit();
    }
    _move_picture();
    _show_progress();
}

void RewardedVideoOverlay::_exit_tree() {
    // Gone with its screen before the player closed it: for the network, a video closed early.
    if (dismissed_) return;
    dismissed_ = true;
    dismissed.emit();
}

void RewardedVideoOverlay::_move_picture() {
    const double t = elapsed_;
    picture_->set_position(kFrameCentre + Vec2{kSwing.x * std::sin(t * 1.3), kSwing.y * std::sin(t * 2.1)});
    picture_->set_rotation(0.25 * std::sin(t * 3.0));
}

void RewardedVideoOverlay::_show_progress() {
    const double share = duration_ > 0.0 ? elapsed_ / duration_ : 1.0;
    const double width = kFrameSize.x * share;
    progress_->set_size({width, kBarHeight});
    progress_->set_position({(width - kFrameSize.x) / 2.0, kBarY});
    if (watched_) {
        countdown_->set_text("Reward earned!");
        countdown_->set_font_size(56);
        close_->set_text("Close");
        close_->set_color({0.24, 0.42, 0.25, 1.0});
    } else {
        countdown_->set_text(std::to_string(static_cast<int>(std::ceil(seconds_left() - kEndTolerance))));
        close_->set_text("Skip (no reward)");
    }
}

}  // namespace orvik
