/*
 * Steps a SceneTree one frame or one input event at a time and checks which nodes were called and
 * in what order. Worker and Listener nodes append their names to a shared log held by reference,
 * so a run reads back as a list of names. Workshop builds the same five-worker tree anew for a
 * case, and an action planted on one worker changes the tree while the walk is under way. The
 * frame of the change is compared with the frame after it, because some changes show at once and
 * others only later.
 */
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"

namespace orvik {
namespace {

// Logs its name each frame, and once runs the action it was given.
class Worker : public Node {
public:
    Worker(std::string name, std::vector<std::string>& log) : Node(std::move(name)), log_(log) {}

    std::function<void()> once;

protected:
    void _process(double) override {
        // The name goes in before the action runs, so a worker that takes itself out of the tree
        // still shows in that frame's log.
        log_.push_back(name());
        // The exchange empties `once` before the call. A worker reached twice in one frame, such
        // as C moved ahead of the walk, logs twice but acts once, and the second frame runs
        // without a change.
        if (auto action = std::exchange(once, {})) action();
    }

private:
    std::vector<std::string>& log_;
};

// Logs its name for each event, and marks the event handled when told to.
class Listener : public Node {
public:
    Listener(std::string name, std::vector<std::string>& log) : Node(std::move(name)), log_(log) {}

    bool handles = false;

protected:
    void _input(const InputEvent&) override {
        log_.push_back(name());
        // The mark comes after the log entry, so the listener that handles an event is the last
        // name logged for it.
        if (handles) tree()->set_input_as_handled();
    }

private:
    std::vector<std::string>& log_;
};

// root: A (B (C), D), E — every one a worker.
struct Workshop {
    // The order of these calls sets the expected order: a node comes before its children, and
    // children come in the order they were added. D is added to A after B, so it follows B's whole
    // subtree and the walk gives A, B, C, D, E.
    Workshop() {
        a = &tree.root().make_child<Worker>("A", log);
        b = &a->make_child<Worker>("B", log);
        c = &b->make_child<Worker>("C", log);
        d = &a->make_child<Worker>("D", log);
        e = &tree.root().make_child<Worker>("E", log);
    }
    Worker& add(Node& parent, std::string name) { return parent.make_child<Worker>(std::move(name), log); }
    // Runs one frame and returns a copy of its names. Clearing the log first keeps the names of an
    // earlier frame out of the result.
    std::vector<std::string> frame() {
        log.clear();
        tree.step(0.1);
        return log;
    }

    // Declared before the tree so that it is destroyed after it: the workers in the tree hold
    // references to this log.
    std::vector<std::string> log;
    SceneTree tree;
    // The tree owns the workers. These pointers are not reset when a case frees one, so an action
    // may use only workers that are still alive when it runs.
    Worker* a;
    Worker* b;
    Worker* c;
    Worker* d;
    Worker* e;
};

using Order = std::vector<std::string>;

TEST(HookList, FrameWorkRunsInTreeOrderThroughChangesMadeDuringTheFrame) {
    // `actor` is a pointer to member because each case gets its own Workshop, whose workers do not
    // exist yet when this table is built. `first` is the order in the frame where the action runs,
    // `second` the order in the frame after it.
    const struct {
        const char* change;
        Worker* Workshop::*actor;
        std::function<void(Workshop&)> action;
        Order first;
        Order second;
    } cases[] = {
        {"a child of the running node runs after its present children",
         &Workshop::b,
         [](Workshop& w) { w.add(*w.b, "F"); },
         {"A", "B", "C", "F", "D", "E"},
         {"A", "B", "C", "F", "D", "E"}},
        {"a child of a parent still being walked runs this frame",
         &Workshop::d,
         [](Workshop& w) { w.add(*w.a, "G"); },
         {"A", "B", "C", "D", "G", "E"},
         {"A", "B", "C", "D", "G", "E"}},
        {"a child of a node already walked waits for the next frame",
         &Workshop::d,
         [](Workshop& w) { w.add(*w.b, "H"); },
         {"A", "B", "C", "D", "E"},
         {"A", "B", "C", "H", "D", "E"}},
        {"a later node queued for freeing is skipped",
         &Workshop::b,
         [](Workshop& w) { w.d->queue_free(); },
         {"A", "B", "C", "E"},
         {"A", "B", "C", "E"}},
        {"a node that queues itself still walks its children this frame",
         &Workshop::b,
         [](Workshop& w) { w.b->queue_free(); },
         {"A", "B", "C", "D", "E"},
         {"A", "D", "E"}},
        {"a root queued for freeing, which nothing can free, ends every later frame's work",
         &Workshop::b,
         [](Workshop& w) { w.tree.root().queue_free(); },
         {"A", "B", "C", "D", "E"},
         {}},
        {"a screen switched to comes in at the end of the frame and works from the next",
         &Workshop::b,
         [](Workshop& w) { w.tree.change_scene(std::make_unique<Worker>("S", w.log)); },
         {"A", "B", "C", "D", "E"},
         {"A", "B", "C", "D", "E", "S"}},
        {"a node moved ahead of the walk runs again there",
         &Workshop::d,
         [](Workshop& w) { w.e->add_child(w.b->remove_child(*w.c)); },
         {"A", "B", "C", "D", "E", "C"},
         {"A", "B", "D", "E", "C"}},
        {"the running node moved ahead of the walk runs again there",
         &Workshop::c,
         [](Workshop& w) { w.a->add_child(w.b->remove_child(*w.c)); },
         {"A", "B", "C", "D", "C", "E"},
         {"A", "B", "D", "C", "E"}},
        {"the subtree of the running node taken out stops, and the walk goes on after it",
         &Workshop::b,
         [](Workshop& w) { w.tree.free_at_frame_end(w.tree.root().remove_child(*w.a)); },
         {"A", "B", "E"},
         {"E"}},
        {"the running node and an earlier sibling taken out leave the next node its turn",
         &Workshop::d,
         [](Workshop& w) {
             w.add(*w.a, "I");
             w.tree.free_at_frame_end(w.a->remove_child(*w.d));
             w.tree.free_at_frame_end(w.a->remove_child(*w.b));
         },
         {"A", "B", "C", "D", "I", "E"},
         {"A", "I", "E"}},
    };
    for (const auto& c : cases) {
        // The first frame() below fires the action, the second shows the tree as the action left
        // it. The action captures `w` and `c` by reference, and both outlive the two frames.
        Workshop w;
        (w.*c.actor)->once = [&] { c.action(w); };
        EXPECT_EQ(w.frame(), c.first) << c.change;
        EXPECT_EQ(w.frame(), c.second) << c.change;
    }
}

TEST(HookList, NodesWithoutFrameWorkLeaveTheWalkAndWorkersSwitchedBackOnRunInTheirPlace) {
    Workshop w;
    Node& plain = w.tree.root().make_child<Node>("Plain");
    Timer& timer = w.b->make_child<Timer>();
    Label& label = w.c->make_child<Label>();
    // The checks below need a frame to have run: after it the plain node, the timer and the label
    // no longer count as processing, while B, which has frame work of its own, still does.
    w.frame();
    EXPECT_FALSE(plain.is_processing());
    EXPECT_FALSE(timer.is_processing());
    EXPECT_FALSE(label.is_processing());
    EXPECT_TRUE(w.b->is_processing());

    w.b->set_process(false);
    EXPECT_EQ(w.frame(), (Order{"A", "C", "D", "E"}));
    // B comes back between A and C and not at the end, so the order follows the place in the tree,
    // not the moment of switching on.
    w.b->set_process(true);
    EXPECT_EQ(w.frame(), (Order{"A", "B", "C", "D", "E"}));

    // Leaving the tree and coming back keeps the node's choice.
    w.d->set_process(false);
    // D moves while switched off, so the next frame leaves it out. Once switched on it runs after
    // E, its new parent.
    w.e->add_child(w.a->remove_child(*w.d));
    EXPECT_EQ(w.frame(), (Order{"A", "B", "C", "E"}));
    w.d->set_process(true);
    EXPECT_EQ(w.frame(), (Order{"A", "B", "C", "E", "D"}));

    // A node without frame work that is asked back leaves again at its next frame.
    plain.set_process(true);
    w.frame();
    EXPECT_FALSE(plain.is_processing());
}

TEST(HookList, InputReachesTheNodesThatTakeItInTreeOrderUntilOneHandlesIt) {
    std::vector<std::string> log;
    SceneTree tree;
    Listener& first = tree.root().make_child<Listener>("First", log);
    // Takes no input itself, yet the listener below it must still be reached.
    Node& plain = first.make_child<Node>("Plain");
    Listener& inner = plain.make_child<Listener>("Inner", log);
    tree.root().make_child<Listener>("Last", log);
    const InputEvent event;
    tree.input(event);
    tree.input(event);
    EXPECT_EQ(log, (Order{"First", "Inner", "Last", "First", "Inner", "Last"}));

    log.clear();
    inner.handles = true;
    // Last stays out of the log because Inner, which comes before it, handles the event.
    tree.input(event);
    EXPECT_EQ(log, (Order{"First", "Inner"}));

    log.clear();
    // Last hears the next event again, so the handled mark of one event does not carry over to
    // another. Late joins after events have already been sent and still takes its place in the
    // tree, behind Inner and ahead of Last.
    inner.handles = false;
    plain.make_child<Listener>("Late", log);
    tree.input(event);
    EXPECT_EQ(log, (Order{"First", "Inner", "Late", "Last"}));
}

TEST(HookList, AFrameSteppedFromInsideAFrameIsSkippedWithALogLine) {
    Workshop w;
    LogCapture log;
    // B steps the tree from within its own turn. Had the inner step run, names would appear twice
    // in the log; instead each worker appears once and the outer frame goes on to C.
    w.b->once = [&] { w.tree.step(0.1); };
    EXPECT_EQ(w.frame(), (Order{"A", "B", "C", "D", "E"}));
    EXPECT_TRUE(log.contains("SceneTree: a frame stepped from inside a frame"))
        << (log.lines().empty() ? "" : log.lines().front());
    // A further step from outside runs in full, so the refusal lasts no longer than the frame that
    // caused it.
    EXPECT_EQ(w.frame(), (Order{"A", "B", "C", "D", "E"}));
}

}  // namespace
}  // namespace orvik
