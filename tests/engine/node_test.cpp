/*
 * Checks how nodes live inside a SceneTree: the order of their hooks, path lookup, weak handles,
 * groups, visibility and replacing the current scene. Probe nodes append their hook calls to a
 * vector owned by the test, so a single list shows the order across several nodes. Freeing a node
 * or changing the scene is just a request at first, and step() carries it out when the frame ends.
 * Those tests step by 0.0 because they need the end of the frame and no elapsed time.
 */
#include "engine/node.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/node_3d.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"

namespace orvik {
namespace {

// Records the order in which the tree calls the hooks.
class Probe : public Node {
public:
    // The vector is held by reference and must outlive the probe. The tests declare it before the
    // tree, so the tree is destroyed first and a hook that runs during that destruction still has
    // somewhere to write.
    Probe(std::string name, std::vector<std::string>& calls) : Node(std::move(name)), calls_(calls) {}

protected:
    void _enter_tree() override { calls_.push_back("enter " + name()); }
    void _ready() override { calls_.push_back("ready " + name()); }
    void _exit_tree() override { calls_.push_back("exit " + name()); }
    void _process(double) override { calls_.push_back("process " + name()); }
    void _notification(Notification what) override {
        // Other notifications are left out, since the tests compare the whole list and an extra
        // entry would fail them.
        if (what == Notification::Paused) calls_.push_back("paused " + name());
    }

private:
    std::vector<std::string>& calls_;
};

TEST(Node, HooksRunTopDownForEnterAndBottomUpForReady) {
    std::vector<std::string> calls;
    SceneTree tree;
    auto parent = std::make_unique<Probe>("A", calls);
    // A is still outside the tree here, so B's hooks wait until add_child brings in both nodes.
    // That is why the list starts with "enter A".
    parent->make_child<Probe>("B", calls);
    tree.root().add_child(std::move(parent));
    EXPECT_EQ(calls, (std::vector<std::string>{"enter A", "enter B", "ready B", "ready A"}));

    calls.clear();
    tree.step(0.1);
    tree.notify(Notification::Paused);
    EXPECT_EQ(calls, (std::vector<std::string>{"process A", "process B", "paused A", "paused B"}));
}

TEST(Node, ReadyRunsOnlyOnceAcrossReentry) {
    std::vector<std::string> calls;
    SceneTree tree;
    Probe& a = tree.root().make_child<Probe>("A", calls);
    // remove_child hands back ownership, so the same object enters twice. The expected list ends
    // with "enter A" and has no second "ready A".
    auto owned = tree.root().remove_child(a);
    tree.root().add_child(std::move(owned));
    EXPECT_EQ(calls, (std::vector<std::string>{"enter A", "ready A", "exit A", "enter A"}));
}

TEST(Node, PathsResolveRelativeAndAbsolute) {
    SceneTree tree;
    Node& manager = tree.root().make_child<Node>("Manager");
    Node& items = manager.make_child<Node>("ItemsData");
    Node& scene = tree.root().make_child<Node>("Scene");

    EXPECT_EQ(items.path(), "/root/Manager/ItemsData");
    EXPECT_EQ(scene.get_node("/root/Manager/ItemsData"), &items);
    EXPECT_EQ(items.get_node(".."), &manager);
    // Goes up to Manager, up to the root, then down to Scene.
    EXPECT_EQ(items.get_node("../../Scene"), &scene);
    EXPECT_EQ(manager.get_node("./ItemsData"), &items);
    EXPECT_EQ(manager.get_node("Missing"), nullptr);
    // An absolute path has to begin with the root's own name, here "root".
    EXPECT_EQ(manager.get_node("/other/Manager"), nullptr);
    // Climbing past the root gives null instead of stopping at the root.
    EXPECT_EQ(tree.root().get_node("../.."), nullptr);
}

TEST(Node, WeakHandleEmptiesWhenFreedAtFrameEnd) {
    SceneTree tree;
    Node& node = tree.root().make_child<Node>("Doomed");
    NodeRef<Node> handle = node.ref();
    // After the step below, the node reference dangles, so the checks there use just the handle
    // and the tree.
    node.queue_free();
    EXPECT_TRUE(handle);  // still there until the frame ends
    tree.step(0.0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(tree.root().child_count(), 0u);
}

TEST(Node, GroupsKeepJoinOrderAndDropLeavers) {
    SceneTree tree;
    Node& b = tree.root().make_child<Node>("B");
    Node& a = tree.root().make_child<Node>("A");
    // A joins first although B was created first, so the expected {a, b} shows join order and not
    // child order.
    a.add_to_group("g");
    b.add_to_group("g");
    auto outside = std::make_unique<Node>("C");
    outside->add_to_group("g");  // joins the tree's list only when it enters the tree
    EXPECT_EQ(tree.nodes_in_group("g"), (std::vector<Node*>{&a, &b}));

    Node& c = tree.root().add_child(std::move(outside));
    EXPECT_EQ(tree.nodes_in_group("g"), (std::vector<Node*>{&a, &b, &c}));
    // Read before the removal; the test asks that the version grows, not by how much.
    const uint64_t version = tree.group_version("g");
    a.queue_free();
    tree.step(0.0);
    EXPECT_EQ(tree.nodes_in_group("g"), (std::vector<Node*>{&b, &c}));
    EXPECT_GT(tree.group_version("g"), version);
    EXPECT_EQ(tree.first_in_group("g"), &b);
    EXPECT_TRUE(tree.nodes_in_group("none").empty());
}

TEST(Node, IsVisibleInTreeUnlessADrawnItemOrAModelPartAboveIsHidden) {
    // A staged model: a part holds a plain node holding a group holding a picture.
    Node3D model;
    Node& holder = model.make_child<Node>("Holder");
    Node2D& group = holder.make_child<Node2D>("Group");
    Sprite& picture = group.make_child<Sprite>("Picture");
    // The holder lies below the model but above the group and the picture, so hiding the model is
    // the one case that hides it as well.
    const struct {
        const char* hidden;
        std::function<void(bool)> set_shown;
        bool holder_visible;
    } cases[] = {
        {"the model part", [&](bool shown) { model.set_visible(shown); }, false},
        {"the group", [&](bool shown) { group.set_visible(shown); }, true},
        {"the picture itself", [&](bool shown) { picture.set_visible(shown); }, true},
    };
    EXPECT_TRUE(picture.is_visible_in_tree());
    for (const auto& c : cases) {
        c.set_shown(false);
        EXPECT_FALSE(picture.is_visible_in_tree()) << c.hidden;
        EXPECT_EQ(holder.is_visible_in_tree(), c.holder_visible) << c.hidden;
        // Shown again before the next case, so that each case has a single hidden node.
        c.set_shown(true);
        EXPECT_TRUE(picture.is_visible_in_tree()) << c.hidden;
    }
}

TEST(SceneTree, ScreenIsReplacedAtTheEndOfTheFrame) {
    SceneTree tree;
    // Manager takes child index 0, so the check of child(1) shows that the new scene sits after
    // it.
    tree.root().make_child<Node>("Manager");
    tree.set_current_scene(std::make_unique<Node>("First"));
    NodeRef<Node> first = tree.current_scene()->ref();

    tree.change_scene(std::make_unique<Node>("Second"));
    EXPECT_EQ(tree.current_scene()->name(), "First");
    tree.step(0.0);
    EXPECT_FALSE(first);
    EXPECT_EQ(tree.current_scene()->name(), "Second");
    EXPECT_EQ(tree.root().child(1), tree.current_scene());
}

TEST(SceneTree, DetachedNodeLivesUntilTheFrameEnds) {
    SceneTree tree;
    Node& scene = tree.root().make_child<Node>("Scene");
    NodeRef<Node> handle = scene.ref();
    // Ownership passes from the root to the tree's end-of-frame list, so the node is outside the
    // tree but still alive.
    tree.free_at_frame_end(tree.root().remove_child(scene));
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle->is_inside_tree());
    tree.step(0.0);
    EXPECT_FALSE(handle);
}

TEST(SceneTree, SceneFileWithoutLoaderKeepsTheScreen) {
    SceneTree tree;
    tree.set_current_scene(std::make_unique<Node>("First"));
    // This tree was given no loader, so the request yields no scene and First must stay current.
    tree.change_scene_to_file("scenes/missing.json");
    tree.step(0.0);
    EXPECT_EQ(tree.current_scene()->name(), "First");
}

}  // namespace
}  // namespace orvik
