/*
 * Turns a wait into an absolute due time on the tree's clock and hands it to the tree. While the
 * timer runs unpaused in a tree, due_ counts; otherwise remaining_ holds what is left, and
 * pausing, leaving and entering convert between the two. generation_ moves on each start, stop and
 * reschedule, which lets _fire notice that a handler stepped in.
 */
#include "engine/timer.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

Timer::Timer(std::string name) : Node(std::move(name)) {}

void Timer::register_class(ClassRegistry& registry) {
    registry.add<Timer>("Timer", "Node")
        .setting("wait_time", &Timer::wait_time, &Timer::set_wait_time)
        .setting("one_shot", &Timer::one_shot)
        .setting("autostart", &Timer::autostart)
        .method("start", {},
                [](Timer& timer, const std::vector<Variant>&) {
                    timer.start();
                    return Variant();
                })
        .method("stop", &Timer::stop)
        .signal("timeout", &Timer::timeout);
}

void Timer::set_wait_time(double seconds) { wait_time_ = std::max(seconds, min_wait_time); }

void Timer::start(double seconds) {
    if (seconds > 0.0) set_wait_time(seconds);
    running_ = true;
    // Set even when nothing is scheduled, so a timer started while paused or outside a tree gets
    // its full interval later.
    remaining_ = wait_time_;
    ++generation_;
    if (tree() && !paused_) _schedule(tree()->time() + wait_time_);
}

void Timer::stop() {
    running_ = false;
    ++generation_;
}

void Timer::set_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!running_ || !tree()) return;
    if (paused) {
        remaining_ = std::max(0.0, due_ - tree()->time());
        ++generation_;
    } else {
        _schedule(tree()->time() + remaining_);
    }
}

double Timer::time_left() const {
    if (!running_) return 0.0;
    if (paused_ || !tree()) return remaining_;
    return std::max(0.0, due_ - tree()->time());
}

void Timer::_enter_tree() {
    if (running_ && !paused_) {
        _schedule(tree()->time() + remaining_);
    } else if (autostart && !running_) {
        start();
    }
}

void Timer::_exit_tree() {
    // The due time belongs to this tree's clock, so it is turned back into a duration before
    // leaving.
    if (running_ && !paused_) remaining_ = std::max(0.0, due_ - tree()->time());
    ++generation_;
}

void Timer::_schedule(double due) {
    ++generation_;
    due_ = due;
    tree()->_schedule_timer(*this, due);
}

void Timer::_fire() {
    // Cleared before the emit, so a handler sees a one-shot timer as stopped and may start it
    // again.
    if (one_shot) running_ = false;
    const uint64_t generation = generation_;
    const std::shared_ptr<NodeAnchor> alive = anchor();
    timeout.emit();
    // The next cycle is laid after the handlers ran, so an interval they set applies to it;
    // a handler that stopped, paused, restarted or freed the timer has already decided.
    if (!alive->node || one_shot || !running_ || generation != generation_ || !tree()) return;
    // Counts from the due time, not the current one, so lateness does not add up: due 2.0 with a
    // 0.5 wait gives 2.5 even when fired at 2.1.
    _schedule(due_ + wait_time_);
}

}  // namespace orvik
