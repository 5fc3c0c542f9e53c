/*
 * Checks NodePathList, which keeps node paths as text and turns them into handles when resolved
 * against a node. Watcher holds two such lists and registers both as settings, so the tests can
 * fill them through the registry or a scene file. Paths are stored at any time but followed only
 * once the holder is in the tree: _ready resolves them first, and a later change of `watched`
 * resolves again.
 */
#include "engine/node_path_list.hpp"

#include <gtest/gtest.h>

#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/node_2d.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

// A holder of two lists: `watched`, which it resolves when it is ready, and `noted`, whose paths
// it only reads.
class Watcher : public Node2D {
public:
    Watcher() : Node2D("Watcher") {}
    std::string_view class_name() const override { return "Watcher"; }
    static void register_class(ClassRegistry& registry) {
        // Only `watched` names a function to run after a change. Setting `noted` stores its paths
        // and leaves the resolution count alone.
        registry.add<Watcher>("Watcher", "Node2D")
            .setting("watched", &Watcher::watched, &Watcher::resolve)
            .setting("noted", &Watcher::noted);
    }

    NodePathList watched;
    NodePathList noted;
    // Counts the runs of resolve(), both from _ready and from a changed setting, so a test can
    // tell when resolving happened.
    int resolutions = 0;

    void resolve() {
        ++resolutions;
        watched.resolve(*this, "watched");
    }

protected:
    void _ready() override { resolve(); }
};

// Gives one entry per handle and "-" for an empty one, so a result also shows at which place a
// path failed.
std::vector<std::string> names(const NodePathList& list) {
    std::vector<std::string> found;
    for (const NodeRef<Node>& node : list.nodes()) found.push_back(node ? node->name() : "-");
    return found;
}

class NodePathListTest : public ::testing::Test {
protected:
    // A is a Node2D and B a plain Node, which lets a test filter one from the other by type. The
    // watchers are added beside them, so their paths start with "../".
    NodePathListTest() {
        register_engine_classes(registry);
        Watcher::register_class(registry);
        scene = &tree.root().make_child<Node2D>("Scene");
        scene->make_child<Node2D>("A");
        scene->make_child<Node>("B");
    }

    // Goes through the registry because writing the field directly would not trigger the setting's
    // resolve function. The class and the setting must both be registered, as neither lookup is
    // checked.
    void set(Watcher& watcher, const char* setting, Array paths) {
        registry.find_setting(*registry.find_for(watcher), setting)->set(watcher, Variant::new_array(std::move(paths)));
    }

    ClassRegistry registry;
    SceneTree tree;
    Node2D* scene = nullptr;
    LogCapture log;
};

TEST_F(NodePathListTest, ResolvesOneHandlePerPathAndTellsThePathsThatReachNoNode) {
    Watcher& watcher = scene->make_child<Watcher>();
    // The four paths yield four handles in the same order. Both ../Gone and the empty path get an
    // empty handle, but only ../Gone is logged.
    NodePathList list{"../B", "../Gone", "", "../A"};
    list.resolve(watcher, "watched");
    EXPECT_TRUE(list.resolved());
    EXPECT_EQ(names(list), (std::vector<std::string>{"B", "-", "-", "A"}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Watcher /root/Scene/Watcher: watched: no node at ../Gone"}));

    // A node that fails the test has its handle emptied, not removed, so the list keeps its four
    // places and the handles still line up with the paths.
    list.keep_only(
        watcher, "watched", [](const Node& node) { return dynamic_cast<const Node2D*>(&node); }, "is not drawn");
    EXPECT_EQ(names(list), (std::vector<std::string>{"-", "-", "-", "A"}));
    EXPECT_EQ(log.lines().back(), "Watcher /root/Scene/Watcher: watched: ../B is not drawn");

    // A node freed later is passed by.
    scene->remove_child(*scene->get_node("A"));
    std::vector<std::string> visited;
    list.for_each([&visited](Node& node) { visited.push_back(node.name()); });
    EXPECT_TRUE(visited.empty());

    log.clear();
    NodePathList quiet{"../Gone", "../B"};
    // Resolves the same way but without a log line for ../Gone.
    quiet.resolve_quietly(watcher);
    EXPECT_EQ(names(quiet), (std::vector<std::string>{"-", "B"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(NodePathListTest, TheRegistryKnowsItAsAListOfNodePathsAndResolvesAChangeOnceResolved) {
    const SettingInfo* watched = registry.find_setting(*registry.find("Watcher"), "watched");
    ASSERT_NE(watched, nullptr);
    EXPECT_EQ(watched->type.describe(), "list of node paths");

    auto made = std::make_unique<Watcher>();
    // This reference stays valid after `made` is moved into the scene, since the move passes on
    // ownership and the node stays where it is.
    Watcher& watcher = *made;
    set(watcher, "watched", {"../A"});
    set(watcher, "noted", {"../B"});
    EXPECT_EQ(watcher.resolutions, 0) << "nothing to resolve from before the holder is in play";
    // Joining the tree runs _ready, which resolves for the first time. The two settings made
    // earlier only stored their paths.
    scene->add_child(std::move(made));
    EXPECT_EQ(watcher.resolutions, 1);
    EXPECT_EQ(names(watcher.watched), (std::vector<std::string>{"A"}));

    set(watcher, "watched", {"../B", "../A"});
    EXPECT_EQ(watcher.resolutions, 2);
    EXPECT_EQ(names(watcher.watched), (std::vector<std::string>{"B", "A"}));
    // The setting reads back as the paths, not as the nodes they reached.
    EXPECT_EQ(to_json(watched->get(watcher)), R"(["../B","../A"])");

    set(watcher, "noted", {"../A"});
    EXPECT_EQ(watcher.resolutions, 2);
    EXPECT_EQ(watcher.noted.paths(), (std::vector<std::string>{"../A"}));
}

TEST_F(NodePathListTest, AScenesListOfPathsLoadsIntoTheList) {
    testing::TempDir content;
    content.write("scenes/watcher.json", R"({ "type": "Watcher", "name": "Watcher",
      "settings": { "watched": ["../A", "../B"], "noted": [] } })");
    SceneLoader loader(registry, content.path());
    std::vector<ContentError> errors;
    std::unique_ptr<Node> built = loader.instantiate("scenes/watcher.json", &errors);
    EXPECT_TRUE(errors.empty());
    // Taken before `built` is moved away. The paths are already in the list here, but no node is
    // looked up until the watcher joins the scene.
    auto* watcher = dynamic_cast<Watcher*>(built.get());
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(watcher->watched.paths(), (std::vector<std::string>{"../A", "../B"}));
    scene->add_child(std::move(built));
    EXPECT_EQ(names(watcher->watched), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace orvik
