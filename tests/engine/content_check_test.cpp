/*
 * Tests the content checker, which loads scene files and reports broken settings and references,
 * along with the project file check and the listing of scene files. The fixture writes files into
 * a temporary folder, points a SceneLoader at it, and checks scenes against a tree whose root
 * already holds the service nodes. Faults come back as ContentError values, compared as text and
 * in order.
 */
#include "engine/content_check.hpp"

#include <gtest/gtest.h>

#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/test_widget.hpp"

namespace orvik {
namespace {

class ContentCheckTest : public ::testing::Test {
protected:
    ContentCheckTest() {
        register_engine_classes(registry);
        testing::TestWidget::register_class(registry);
        // make_child returns the new child, so ItemsData ends up below Manager and can be reached
        // as /root/Manager/ItemsData.
        tree.root().make_child<Node>("Manager").make_child<Node>("ItemsData");
    }

    std::vector<std::string> check(const std::vector<std::string>& files) {
        std::vector<std::string> out;
        for (const ContentError& error : check_content(loader, tree.root(), files)) out.push_back(error.to_text());
        return out;
    }

    testing::TempDir content;
    ClassRegistry registry;
    // Built from registry and content, so both must be declared above it. The classes are added
    // later, in the constructor body.
    SceneLoader loader{registry, content.path()};
    SceneTree tree;
    LogCapture log;
};

TEST_F(ContentCheckTest, ReportsReferencesThatReachNoNodeAndAcceptsThoseThatDo) {
    // Bed points at Well, which comes after it, so references can be judged only once the whole
    // scene is built. "/root/Yard/Bed" resolves because the scene hangs below the root during the
    // check. List elements are counted from 1 in the message: "../Shed" is element 2.
    content.write("scenes/yard.json", R"({ "type": "Node2D", "name": "Yard", "children": [
      { "type": "TestWidget", "name": "Bed", "settings": {
          "target": "../Well", "targets": ["/root/Manager/ItemsData", "../Shed", "", ".."] } },
      { "type": "TestWidget", "name": "Well", "settings": { "target": "/root/Yard/Bed" } },
      { "type": "TestWidget", "name": "Lost", "settings": { "target": "/root/Manager/Nothing" } }
    ] })");
    EXPECT_EQ(
        check({"scenes/yard.json"}),
        (std::vector<std::string>{"scenes/yard.json Bed: setting \"targets\" element 2: no node at \"../Shed\"",
                                  "scenes/yard.json Lost: setting \"target\": no node at \"/root/Manager/Nothing\""}));
    // The scene is taken out again; the services stay.
    ASSERT_EQ(tree.root().child_count(), 1u);
    EXPECT_EQ(tree.root().child(0)->name(), "Manager");
}

TEST_F(ContentCheckTest, ReportsLoadFaultsOnceThoughManyFilesMeetThem) {
    content.write("scenes/tile.json", R"({ "type": "TestWidget", "settings": { "count": "many" } })");
    content.write("scenes/board.json", R"({ "type": "Node", "children": [
      { "instance": "scenes/tile.json", "name": "A" }, { "instance": "scenes/tile.json", "name": "B" } ] })");
    // tile.json is met three times, twice as an instance in board.json and once on its own, yet
    // its fault appears once and under its own file. The "." stands for the root node of that
    // scene.
    EXPECT_EQ(check({"scenes/board.json", "scenes/tile.json", "scenes/gone.json"}),
              (std::vector<std::string>{"scenes/tile.json .: setting \"count\": expected integer, got \"many\"",
                                        "scenes/gone.json: no such scene file in the content folder"}));
}

TEST_F(ContentCheckTest, AProjectFileThatIsThereMustHoldSettings) {
    // A missing project file is accepted. Cut-off JSON and valid JSON that is not an object are
    // separate faults with separate messages.
    const struct {
        const char* text;  // null: no file
        const char* fault;
    } cases[] = {
        {nullptr, ""},
        {R"({"application/name": "Orvik"})", ""},
        {R"({"application/name": )", " is damaged ("},
        {R"(["application/name"])", " is not a JSON object, so the game would start on the default settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        testing::TempDir folder;
        if (c.text) folder.write("project.json", c.text);
        const std::optional<ContentError> fault = check_project_file(folder.path(), "project.json");
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, std::nullopt);
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->file, "project.json");
        EXPECT_EQ(fault->node_path, "");
        // The message holds the full path directly followed by the fault. Searching for the joined
        // text leaves the parser's own details after "is damaged (" open.
        EXPECT_NE(fault->message.find((folder / "project.json").string() + c.fault), std::string::npos)
            << fault->message;
    }
}

TEST_F(ContentCheckTest, ListsTheSceneAndDataFilesSorted) {
    content.write("scenes/main.json", "{}");
    content.write("scenes/menus/craft.json", "{}");
    content.write("scenes/notes.txt", "");
    content.write("data/items.json", "{}");
    content.write("translations/texts.json", "{}");
    // Paths are relative to the content folder and subfolders are searched. The text file and the
    // translations folder stay out, and a missing folder gives an empty list.
    EXPECT_EQ(list_scene_files(content.path()),
              (std::vector<std::string>{"data/items.json", "scenes/main.json", "scenes/menus/craft.json"}));
    EXPECT_TRUE(list_scene_files(content / "nothing").empty());
}

}  // namespace
}  // namespace orvik
