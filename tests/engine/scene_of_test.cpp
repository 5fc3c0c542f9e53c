/*
 * Builds scene files through SceneOf and checks that each comes back as the wanted class, or as
 * null with one log line to say so. The fixture writes two scene files, points a SceneLoader at
 * their folder and hands that loader to a tree. A node in the tree is then passed to instantiate
 * as the owner, and the log lines begin with its class and path.
 */
#include "engine/scene_of.hpp"

#include <algorithm>
#include <gtest/gtest.h>

#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/node_2d.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

class SceneOfTest : public ::testing::Test {
protected:
    // SceneOf is never given the loader directly: it finds it through the owner's tree. The
    // services must therefore be set before a test calls instantiate.
    SceneOfTest() {
        register_engine_classes(registry);
        content.write("scenes/row.json", R"({ "type": "Label", "name": "Row", "settings": { "text": "row" } })");
        content.write("scenes/sprite.json", R"({ "type": "Sprite", "name": "Picture" })");
        tree.set_services({.loader = &loader});
        menu = &tree.root().make_child<Node2D>("Menu");
    }

    // The lines that tell a scene builds no row, leaving out the loader's own.
    std::vector<std::string> refusals() const {
        std::vector<std::string> found;
        std::copy_if(log.lines().begin(), log.lines().end(), std::back_inserter(found),
                     [](const std::string& line) { return line.find("builds no") != std::string::npos; });
        return found;
    }

    testing::TempDir content;
    ClassRegistry registry;
    // Takes the registry and the content folder, so both must be declared above it. The tree below
    // is destroyed first, so it never outlives the loader it points to.
    SceneLoader loader{registry, content.path()};
    SceneTree tree;
    Node2D* menu = nullptr;
    LogCapture log;
};

TEST_F(SceneOfTest, BuildsTheSceneAsItsTopNodesClass) {
    SceneOf<Label> rows("row_scene", "Label");
    std::unique_ptr<Label> row = rows.instantiate(*menu, "scenes/row.json");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), "row");
    EXPECT_TRUE(refusals().empty());
}

TEST_F(SceneOfTest, EachSceneThatBuildsNoneIsToldOnceHoweverOftenItIsTried) {
    SceneOf<Label> rows("row_scene", "Label");
    for (int opening = 0; opening < 3; ++opening) {
        // Three rounds give six failures but only two log lines, one for each scene path. The good
        // scene in between must go on building.
        EXPECT_EQ(rows.instantiate(*menu, "scenes/sprite.json"), nullptr);
        EXPECT_EQ(rows.instantiate(*menu, "scenes/none.json"), nullptr);
        EXPECT_NE(rows.instantiate(*menu, "scenes/row.json"), nullptr);
    }
    // A second SceneOf tells of sprite.json again, so what has been told is remembered per object.
    // The second argument is free wording that ends the message.
    SceneOf<Label> views("", "row view");
    EXPECT_EQ(views.instantiate(*menu, "scenes/sprite.json"), nullptr);
    EXPECT_EQ(refusals(), (std::vector<std::string>{
                              "Node2D /root/Menu: row_scene \"scenes/sprite.json\" builds no Label",
                              "Node2D /root/Menu: row_scene \"scenes/none.json\" builds no Label",
                              "Node2D /root/Menu: \"scenes/sprite.json\" builds no row view",
                          }));
}

TEST_F(SceneOfTest, AnOwnerOutsideATreeOrATreeWithoutALoaderBuildsNothing) {
    Node2D alone("Alone");
    SceneTree bare;
    Node2D& unloaded = bare.root().make_child<Node2D>("Unloaded");
    SceneOf<Label> alone_rows("row_scene", "Label");
    SceneOf<Label> unloaded_rows("row_scene", "Label");
    // The first test builds this same row.json, so here only the lack of a loader can make it
    // fail. An owner outside a tree is named as plain Alone, without a path.
    EXPECT_EQ(alone_rows.instantiate(alone, "scenes/row.json"), nullptr);
    EXPECT_EQ(unloaded_rows.instantiate(unloaded, "scenes/row.json"), nullptr);
    EXPECT_EQ(refusals(), (std::vector<std::string>{
                              "Node2D Alone: row_scene \"scenes/row.json\" builds no Label",
                              "Node2D /root/Unloaded: row_scene \"scenes/row.json\" builds no Label",
                          }));
}

}  // namespace
}  // namespace orvik
