#pragma once

#include <deque>
#include <variant>

#include "engine/input_event.hpp"

namespace orvik {

class SceneTree;

// The one path from the player to the tree in a window run. It hands the tree what the
// player did in the shape a headless script can say: at most one pointer event before each
// step, lifecycle notifications between steps, so a recording of a session replays exactly.
// Pointer events that arrive faster wait for the following steps. Among the motions waiting
// at the end of the queue a finger keeps only its latest, so quick fingers or a quick mouse
// never build up a lag.
class PlayerSession {
public:
    // Sees everything in the order the tree gets it, each just before the tree does, so a
    // recording holds the very event that brought the game down.
    class Observer {
    public:
        virtual ~Observer() = default;
        // Followed by its step, unless the event makes the game quit.
        virtual void on_pointer(const InputEvent& event) = 0;
        virtual void on_notification(Notification what) = 0;
        virtual void on_step() = 0;
    };

    // `observer` may be null; both must outlive the session.
    PlayerSession(SceneTree& tree, Observer* observer);

    void deliver(const InputEvent& event);
    // At once unless pointer events are still waiting; then right after the step of the last.
    void deliver(Notification what);
    // One logic step (FixedSteps::kStepSeconds), after the oldest waiting pointer event.
    // Nothing happens once the game has asked to quit.
    void step();
    // Steps until no pointer event waits, so the notifications behind them are delivered too:
    // a page that is going away saves only what has reached the tree. Stops when the game quits.
    void play_out();

private:
    using Waiting = std::variant<InputEvent, Notification>;

    // Delivers the notifications at the front of the queue, up to the next pointer event.
    void _deliver_notifications();

    SceneTree& tree_;
    Observer* observer_;
    // Never starts with a notification: those are delivered as soon as they reach the front.
    std::deque<Waiting> waiting_;
};

}  // namespace orvik
