/*
 * Queues pointer events and notifications in one list and hands them to the tree in arrival order,
 * at most one pointer event a step. A notification at the front goes out at once, while one behind
 * pointer events waits until step has taken those. The observer, when there is one, hears of each
 * event, step and notification just before the tree does. Once the tree has asked to quit, nothing
 * more is handed on.
 */
#include "frontend/player_session.hpp"

#include "engine/scene_tree.hpp"
#include "frontend/fixed_steps.hpp"

namespace orvik {

PlayerSession::PlayerSession(SceneTree& tree, Observer* observer) : tree_(tree), observer_(observer) {}

void PlayerSession::deliver(const InputEvent& event) {
    if (event.type == InputEvent::Type::PointerMotion) {
        // Only the unbroken run of motions at the back is searched: updating one from before a
        // press would move the pointer too early.
        for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it) {
            auto* waiting = std::get_if<InputEvent>(&*it);
            if (!waiting || waiting->type != InputEvent::Type::PointerMotion) break;
            if (waiting->pointer == event.pointer) {
                *waiting = event;
                return;
            }
        }
    }
    waiting_.emplace_back(event);
}

void PlayerSession::deliver(Notification what) {
    waiting_.emplace_back(what);
    _deliver_notifications();
}

void PlayerSession::step() {
    if (tree_.quit_requested()) return;
    if (!waiting_.empty()) {
        // The front is a pointer event here, because leading notifications go out as soon as they
        // reach it; std::get would throw on one.
        const InputEvent event = std::get<InputEvent>(waiting_.front());
        waiting_.pop_front();
        if (observer_) observer_->on_pointer(event);
        tree_.input(event);
        if (tree_.quit_requested()) return;
    }
    if (observer_) observer_->on_step();
    tree_.step(FixedSteps::kStepSeconds);
    _deliver_notifications();
}

// Each step takes one pointer event and the notifications right behind it, so the queue shrinks
// every round.
void PlayerSession::play_out() {
    while (!waiting_.empty() && !tree_.quit_requested()) step();
}

void PlayerSession::_deliver_notifications() {
    while (!waiting_.empty() && !tree_.quit_requested()) {
        const auto* what = std::get_if<Notification>(&waiting_.front());
        if (!what) return;
        const Notification notification = *what;
        waiting_.pop_front();
        if (observer_) observer_->on_notification(notification);
        tree_.notify(notification);
    }
}

}  // namespace orvik
