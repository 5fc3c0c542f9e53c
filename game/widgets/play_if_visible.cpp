/*
 * Repeats a sound by counting frame time. Each frame first ages the current run, then starts a new
 * one or stops it, depending on the parent and the sound switch.
 */
#include "game/widgets/play_if_visible.hpp"

#include <string>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/state/manager.hpp"

namespace orvik {

void PlayIfVisible::register_class(ClassRegistry& registry) {
    registry.add<PlayIfVisible>("PlayIfVisible", "AudioPlayer")
        .setting("repeat_interval", &PlayIfVisible::repeat_interval, &PlayIfVisible::set_repeat_interval);
}

void PlayIfVisible::set_repeat_interval(double seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0)) {
        log::node_line(*this, "repeat_interval must be above 0, got " + std::to_string(seconds));
        return;
    }
    repeat_interval_ = seconds;
}

bool PlayIfVisible::_parent_visible() const { return !parent() || !parent()->hides_subtree(); }

void PlayIfVisible::_ready() {
    if (Manager* manager = Manager::of(*this)) manager_ = manager->ref<Manager>();
}

void PlayIfVisible::_process(double delta) {
    if (playing_) {
        played_for_ += delta;
        // With an interval of 2.0 and frames of 0.5, the fourth frame after a start reaches 2.0
        // and starts the sound again in that same frame.
        if (played_for_ >= repeat_interval_) playing_ = false;
    }
    const bool sound_on = Manager::sounds_on(manager_.get());
    const bool parent_visible = _parent_visible();
    if (parent_visible && !playing_ && sound_on) {
        play();
        playing_ = true;
        // Time beyond the interval is dropped, not carried into the next run.
        played_for_ = 0.0;
    } else if (!parent_visible || !sound_on) {
        stop();
        playing_ = false;
    }
}

}  // namespace orvik
