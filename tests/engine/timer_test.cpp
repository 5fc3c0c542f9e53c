/*
 * Checks when timers fire as a scene tree's clock is moved by hand with step, so the expected
 * times follow from the step lengths alone. Handlers record tree.time(), which during a firing
 * reads the moment the cycle was due, not the end of the step. One long step can thus hold several
 * firings, each with its own time.
 */
#include "engine/timer.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene_tree.hpp"

namespace orvik {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void run_frames(SceneTree& tree, int frames) {
    for (int i = 0; i < frames; ++i) tree.step(kFrame);
}

// The tree owns the timer, and the caller still has to start it, which leaves room to set one_shot
// first. The handler keeps references to fired and tree, so both must be alive whenever the tree
// steps.
Timer& add_timer(SceneTree& tree, double interval, std::vector<double>& fired) {
    Timer& timer = tree.root().make_child<Timer>();
    timer.set_wait_time(interval);
    timer.timeout.connect(timer, [&fired, &tree] { fired.push_back(tree.time()); });
    return timer;
}

TEST(Timer, RepeatsOnTheManualClockWithoutDrift) {
    SceneTree tree;
    std::vector<double> fired;
    add_timer(tree, 0.1, fired).start();
    run_frames(tree, 600);  // ten seconds
    // A cycle of 0.1 is six frames, so 600 frames hold exactly 100. Rounding errors that added up
    // could push a firing into a later frame and lose the last one.
    ASSERT_EQ(fired.size(), 100u);
    EXPECT_NEAR(fired.back(), 10.0, 1e-9);
}

TEST(Timer, DueSeveralTimesInOneStepFiresSeveralTimesInDueOrder) {
    SceneTree tree;
    std::vector<std::string> order;
    Timer& fast = tree.root().make_child<Timer>("fast");
    Timer& slow = tree.root().make_child<Timer>("slow");
    fast.set_wait_time(0.4);
    slow.set_wait_time(1.0);
    fast.timeout.connect(fast, [&] { order.push_back("fast"); });
    slow.timeout.connect(slow, [&] { order.push_back("slow"); });
    // The slow timer is started first, so an order taken from the starts rather than the due times
    // would fail.
    slow.start();
    fast.start();
    tree.step(1.3);  // due at 0.4, 0.8, 1.0 and 1.2
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "fast", "slow", "fast"}));
}

TEST(Timer, OneShotFiresOnce) {
    SceneTree tree;
    std::vector<double> fired;
    Timer& timer = add_timer(tree, 0.5, fired);
    timer.one_shot = true;
    timer.start();
    tree.step(2.0);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(timer.is_stopped());
}

TEST(Timer, PauseKeepsTheRemainingTime) {
    SceneTree tree;
    std::vector<double> fired;
    Timer& timer = add_timer(tree, 1.0, fired);
    timer.start();
    tree.step(0.75);
    timer.set_paused(true);
    tree.step(5.0);
    EXPECT_TRUE(fired.empty());
    EXPECT_NEAR(timer.time_left(), 0.25, 1e-9);
    timer.set_paused(false);
    tree.step(0.25);
    ASSERT_EQ(fired.size(), 1u);
    // The tree's clock runs on while the timer is paused: 0.75 + 5.0 + 0.25 gives 6.0.
    EXPECT_NEAR(fired[0], 6.0, 1e-9);
}

TEST(Timer, ChangedIntervalAppliesFromTheNextCycle) {
    SceneTree tree;
    std::vector<double> fired;
    Timer& timer = add_timer(tree, 1.0, fired);
    timer.start();
    tree.step(0.5);
    timer.set_wait_time(0.25);
    tree.step(1.0);  // the running cycle ends at 1.0, then 1.25 and 1.5
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[0], 1.0, 1e-9);
    EXPECT_NEAR(fired[2], 1.5, 1e-9);
}

TEST(Timer, StopAndFreeingSilenceIt) {
    SceneTree tree;
    std::vector<double> fired;
    Timer& stopped = add_timer(tree, 0.5, fired);
    stopped.start();
    stopped.stop();
    Timer& freed = add_timer(tree, 0.5, fired);
    freed.start();
    freed.queue_free();
    // A step of no length gives the queued free a step to take effect in before time passes 0.5.
    tree.step(0.0);
    tree.step(2.0);
    EXPECT_TRUE(fired.empty());
}

TEST(Timer, HandlerThatRestartsOrStopsDecidesTheNextCycle) {
    SceneTree tree;
    std::vector<double> fired;
    Timer& timer = tree.root().make_child<Timer>();
    timer.set_wait_time(1.0);
    timer.timeout.connect(timer, [&] {
        fired.push_back(tree.time());
        // The handler's own start wins over the automatic repeat, and its 0.5 holds for later
        // cycles too: firings come at 1.0, 1.5 and 2.0, then stop ends them.
        if (fired.size() == 1) timer.start(0.5);
        if (fired.size() == 3) timer.stop();
    });
    timer.start();
    tree.step(10.0);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[1], 1.5, 1e-9);
    EXPECT_NEAR(fired[2], 2.0, 1e-9);
}

TEST(Timer, RunsOnlyInsideATree) {
    SceneTree tree;
    std::vector<double> fired;
    auto timer = std::make_unique<Timer>();
    timer->set_wait_time(1.0);
    timer->autostart = true;
    timer->timeout.connect([&] { fired.push_back(tree.time()); });
    tree.step(5.0);
    // Autostart counts from the moment the timer joins the tree, here 5.0, so the five seconds
    // before do not make it due.
    tree.root().add_child(std::move(timer));
    tree.step(1.0);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 6.0, 1e-9);
}

}  // namespace
}  // namespace orvik
