#pragma once

#include <string>

#include "engine/node_2d.hpp"
#include "engine/signal.hpp"

namespace orvik {

class Button;
class Label;
class Sprite;

// The full-screen "video" of the desktop stand-in for the ad network: a dark backdrop that
// takes every tap, a title, a picture moving about on a video frame, a progress bar, a big
// countdown and a close button. It plays on the tree's time; watched to the end it says so
// once, and closing it early earns nothing.
class RewardedVideoOverlay : public Node2D {
public:
    static constexpr const char* node_name = "RewardedVideo";

    // `lines` are the two small lines under the title (what the network was asked for);
    // `picture` is the image that moves about on the frame.
    RewardedVideoOverlay(double seconds, std::string first_line, std::string second_line, std::string picture);
    std::string_view class_name() const override { return "RewardedVideoOverlay"; }

    // Its first frame on screen.
    Signal<> started;
    // The countdown ran to the end.
    Signal<> watched;
    // Closed by the player, or taken off the screen with the screen it was on.
    Signal<> dismissed;

    double seconds_left() const;
    bool was_watched() const { return watched_; }
    // What the close button does: dismissed, then gone at the end of the frame.
    void close();

protected:
    void _process(double delta) override;
    void _exit_tree() override;

private:
    void _build(std::string first_line, std::string second_line, std::string picture);
    void _move_picture();
    void _show_progress();

    double duration_;
    double elapsed_ = 0.0;
    bool started_ = false;
    bool watched_ = false;
    bool dismissed_ = false;
    Sprite* picture_ = nullptr;
    Button* progress_ = nullptr;
    Label* countdown_ = nullptr;
    Button* close_ = nullptr;
};

}  // namespace orvik
