#include "game/work/complete_group.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/node_3d.hpp"
#include "engine/sprite.hpp"
#include "game/work/put_item.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// Two deposits of one brick each; the group shows a finished wall (and a part of the staged
// model) once both are full and hides the building site until then.
struct GroupWorld : testing::GameWorld {
    explicit GroupWorld(const std::string& complete_group) {
        temp.write("content/scenes/play.json", R"({"type": "Node2D", "name": "Play", "children": [
            {"type": "PutItem", "name": "Left", "settings": {"id": "cegla", "need": 1, "position": [-200, 0]}},
            {"type": "PutItem", "name": "Right", "settings": {"id": "cegla", "need": 1, "position": [200, 0]}},
            {"type": "Sprite", "name": "Wall"},
            {"type": "Node3D", "name": "Roof"},
            {"type": "Sprite", "name": "Site", "settings": {"visible": false}},
            {"type": "CompleteGroup", "name": "Group", "settings": {
              "complete_group": )" + complete_group +
                                                   R"(,
              "show_group": ["../Wall", "../Roof"], "hide_group": ["../Site"]}}]})");
        add_item("cegla", 5);
        tree.set_current_scene(loader.instantiate("scenes/play.json"));
        for (const std::string& line : log.lines()) EXPECT_NE(line.rfind("Scene: ", 0), 0u) << line;
    }

    template <class T = CanvasItem>
    T& at(const std::string& path) const {
        return *tree.current_scene()->get_node_as<T>(path);
    }
    // Whether the finished look is shown: the wall and the roof visible, the site hidden.
    void expect_finished(bool finished) const {
        EXPECT_EQ(at("Wall").visible(), finished);
        EXPECT_EQ(at<Node3D>("Roof").visible(), finished);
        EXPECT_EQ(at("Site").visible(), !finished);
    }
};

TEST(CompleteGroupTest, ShowsOnlyOnceAllDepositsAreComplete) {
    GroupWorld world(R"(["../Left", "../Right"])");
    world.tree.step(1.0 / 60.0);
    world.expect_finished(false);

    world.at<PutItem>("Left")._on_PutGallon_pressed();
    world.tree.step(1.0 / 60.0);
    world.expect_finished(false);

    world.at<PutItem>("Right")._on_PutGallon_pressed();
    world.tree.step(1.0 / 60.0);
    world.expect_finished(true);
    EXPECT_TRUE(world.at<CompleteGroup>("Group").all_complete());

    // The group keeps deciding every frame: a deposit that is no longer complete hides it again.
    world.at<PutItem>("Left").complete = false;
    world.tree.step(1.0 / 60.0);
    world.expect_finished(false);
}

TEST(CompleteGroupTest, EmptyListIsCompleteAndABadReferenceNeverIs) {
    GroupWorld empty("[]");
    empty.tree.step(1.0 / 60.0);
    empty.expect_finished(true);

    GroupWorld bad(R"(["../Left", "../Wall", "../Gone"])");
    bad.at<PutItem>("Left")._on_PutGallon_pressed();
    bad.tree.step(1.0 / 60.0);
    bad.expect_finished(false);
    EXPECT_TRUE(bad.log.contains("CompleteGroup /root/Play/Group: complete_group: ../Wall is not a PutItem"));
    EXPECT_TRUE(bad.log.contains("CompleteGroup /root/Play/Group: complete_group: no node at ../Gone"));
}

}  // namespace
}  // namespace orvik
