#pragma once

#include "engine/audio_player.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

class ClassRegistry;
class Manager;

// A sound that plays over and over while its parent is visible and sound is on, and is cut
// off the frame its parent hides or sound goes off. The engine does not say when a sound has
// ended, so the sound counts as finished `repeat_interval` seconds after it started (set it
// to the sound's length) and then starts again.
class PlayIfVisible : public AudioPlayer {
public:
    explicit PlayIfVisible(std::string name = "PlayIfVisible") : AudioPlayer(std::move(name)) {}
    std::string_view class_name() const override { return "PlayIfVisible"; }
    static void register_class(ClassRegistry& registry);

    // Designer setting: above 0; other values are logged and the interval stays.
    double repeat_interval() const { return repeat_interval_; }
    void set_repeat_interval(double seconds);

    bool playing() const { return playing_; }

    static constexpr double default_repeat_interval = 2.0;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    // The parent's own visibility flag; a parent without one counts as visible.
    bool _parent_visible() const;

    NodeRef<Manager> manager_;  // its sound switch, fetched once on entry
    double repeat_interval_ = default_repeat_interval;
    bool playing_ = false;
    double played_for_ = 0.0;
};

}  // namespace orvik
