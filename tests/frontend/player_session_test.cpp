/*
 * Checks the order in which a player session hands waiting pointer events and notifications to the
 * tree as it steps. Two records are kept: a node inside the tree notes what it received and in
 * which frame, and an observer notes the same events from outside with the steps between them.
 * Together they show both when something arrived and that the observer was told. Events are
 * delivered first and then released by steps() or play_out().
 */
#include "frontend/player_session.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {
namespace {

std::string text_of(const InputEvent& event) {
    const char* type = event.type == InputEvent::Type::PointerDown ? "down"
                       : event.type == InputEvent::Type::PointerUp ? "up"
                                                                   : "move";
    return std::string(type) + ' ' + std::to_string(static_cast<int>(event.position.x)) + ' ' +
           std::to_string(static_cast<int>(event.position.y));
}

std::string text_of(Notification what) {
    switch (what) {
    case Notification::QuitRequest: return "quit";
    case Notification::GoBackRequest: return "back";
    case Notification::Paused: return "pause";
    case Notification::Resumed: return "resume";
    }
    return "";
}

// Writes down what the tree hands it, with the frame it came in; quits on a quit request and,
// when told to, on a pointer up.
class Probe : public Node {
public:
    // The list is kept by reference and belongs to the fixture, so it has to outlive the node.
    Probe(std::vector<std::string>& seen, bool quit_on_up) : Node("Probe"), seen_(seen), quit_on_up_(quit_on_up) {}

protected:
    void _input(const InputEvent& event) override {
        _see(text_of(event));
        if (quit_on_up_ && event.type == InputEvent::Type::PointerUp) tree()->quit();
    }
    void _notification(Notification what) override {
        _see(text_of(what));
        if (what == Notification::QuitRequest) tree()->quit();
    }

private:
    // The frame number is the count of steps finished so far, so "@0" means before the end of the
    // first step.
    void _see(const std::string& text) { seen_.push_back(text + " @" + std::to_string(tree()->frame())); }

    std::vector<std::string>& seen_;
    bool quit_on_up_;
};

// Notes each step as an entry of its own, which shows on which side of a step an event came.
class Watcher : public PlayerSession::Observer {
public:
    void on_pointer(const InputEvent& event) override { seen.push_back(text_of(event)); }
    void on_notification(Notification what) override { seen.push_back(text_of(what)); }
    void on_step() override { seen.push_back("step"); }

    std::vector<std::string> seen;
};

using Lines = std::vector<std::string>;

class Session : public ::testing::Test {
protected:
    explicit Session(bool quit_on_up = false) { tree.root().make_child<Probe>(in_tree, quit_on_up); }

    static InputEvent event(InputEvent::Type type, double x, double y, int pointer = 0) {
        return InputEvent{type, {x, y}, pointer};
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) session.step();
    }

    // Declared before the tree, so that it is still there when the tree destroys the probe that
    // refers to it. The session comes last because it uses both the tree and the watcher.
    Lines in_tree;
    SceneTree tree;
    Watcher watcher;
    PlayerSession session{tree, &watcher};
};

using Type = InputEvent::Type;

// One pointer event goes out before each step, so a press and release delivered together still
// fall in different frames. The third step finds nothing waiting and runs all the same.
TEST_F(Session, PointerEventsReachTheTreeOneBeforeEachStepInTheirOrder) {
    session.deliver(event(Type::PointerDown, 1, 2));
    session.deliver(event(Type::PointerUp, 1, 2));
    EXPECT_TRUE(in_tree.empty());
    steps(3);
    EXPECT_EQ(in_tree, (Lines{"down 1 2 @0", "up 1 2 @1"}));
    EXPECT_EQ(watcher.seen, (Lines{"down 1 2", "step", "up 1 2", "step", "step"}));
    EXPECT_EQ(tree.frame(), 3u);
}

// Motion 1 gives way to 2. The press then stands between, so 4 cannot replace 2, but 5 replaces 4.
// The last motion, 7, takes the place of 5 and not the end of the queue, which is why it arrives
// before the second finger's 6.
TEST_F(Session, AFingersWaitingMotionIsReplacedByItsNextOne) {
    session.deliver(event(Type::PointerMotion, 1, 1));
    session.deliver(event(Type::PointerMotion, 2, 2));
    session.deliver(event(Type::PointerDown, 3, 3));
    session.deliver(event(Type::PointerMotion, 4, 4));
    session.deliver(event(Type::PointerMotion, 5, 5));
    // Another finger's motion is its own; the first finger's next one still replaces its last.
    session.deliver(event(Type::PointerMotion, 6, 6, 1));
    session.deliver(event(Type::PointerMotion, 7, 7));
    steps(4);
    EXPECT_EQ(in_tree, (Lines{"move 2 2 @0", "down 3 3 @1", "move 7 7 @2", "move 6 6 @3"}));
}

// With nothing ahead of it, a notification goes through at once, without a step. Behind a pointer
// event it waits until that event's step is over: "resume" comes at frame 1, before the release,
// and "back" follows the second step without needing a third.
TEST_F(Session, NotificationsKeepTheirPlaceAmongPointerEvents) {
    session.deliver(Notification::Paused);
    session.deliver(event(Type::PointerDown, 1, 2));
    session.deliver(Notification::Resumed);
    session.deliver(event(Type::PointerUp, 1, 2));
    session.deliver(Notification::GoBackRequest);
    EXPECT_EQ(in_tree, (Lines{"pause @0"}));
    steps(2);
    EXPECT_EQ(in_tree, (Lines{"pause @0", "down 1 2 @0", "resume @1", "up 1 2 @1", "back @2"}));
    EXPECT_EQ(watcher.seen, (Lines{"pause", "down 1 2", "step", "resume", "up 1 2", "step", "back"}));
}

// The quit request comes right after the step of the press before it. From then on nothing more is
// handed over, neither the waiting pause nor the two steps still asked for.
TEST_F(Session, AQuitRequestEndsTheSteps) {
    session.deliver(event(Type::PointerDown, 1, 2));
    session.deliver(Notification::QuitRequest);
    session.deliver(Notification::Paused);
    steps(3);
    EXPECT_EQ(in_tree, (Lines{"down 1 2 @0", "quit @1"}));
    EXPECT_EQ(watcher.seen, (Lines{"down 1 2", "step", "quit"}));
    EXPECT_EQ(tree.frame(), 1u);
}

// The two pointer events need two steps, and the pause after them needs none, so the frame count
// stops at 2.
TEST_F(Session, PlayingOutStepsUntilEveryWaitingEventAndNotificationIsDelivered) {
    session.deliver(event(Type::PointerDown, 1, 2));
    session.deliver(event(Type::PointerUp, 1, 2));
    session.deliver(Notification::Paused);
    session.play_out();
    EXPECT_EQ(in_tree, (Lines{"down 1 2 @0", "up 1 2 @1", "pause @2"}));
    session.play_out();
    EXPECT_EQ(tree.frame(), 2u) << "nothing waits, so no step";
}

class SessionQuitOnUp : public Session {
protected:
    SessionQuitOnUp() : Session(true) {}
};

// The tree quits while it is handling the event, before the step that would have followed. So the
// watcher sees no "step" and the frame stays at 0.
TEST_F(SessionQuitOnUp, APointerEventThatQuitsTakesNoStep) {
    session.deliver(event(Type::PointerUp, 1, 2));
    session.deliver(Notification::Paused);
    steps(2);
    EXPECT_EQ(in_tree, (Lines{"up 1 2 @0"}));
    EXPECT_EQ(watcher.seen, (Lines{"up 1 2"}));
    EXPECT_EQ(tree.frame(), 0u);
}

// The press is still waiting when the tree quits, so play_out() has to stop for the quit as well
// as for an empty queue.
TEST_F(SessionQuitOnUp, PlayingOutStopsAtTheQuit) {
    session.deliver(event(Type::PointerUp, 1, 2));
    session.deliver(event(Type::PointerDown, 3, 4));
    session.play_out();
    EXPECT_EQ(in_tree, (Lines{"up 1 2 @0"}));
}

}  // namespace
}  // namespace orvik
