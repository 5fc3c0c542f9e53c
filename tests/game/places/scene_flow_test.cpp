/*
 * Drives the scene manager through a small game world: which play scene a slot opens with, how
 * taps on waypoints and the map swap it, and when the tutorial counts as complete. A test lays out
 * save files and test mode first and then calls start, because the opening scene depends on them.
 * After that it presses nodes and reads back the scene shown, the stored tutorial flag, the map
 * button or the log. Where two runs matter, a plain GameWorld holds the save files between them.
 * The last test leaves this flow aside and loads a single map waypoint from a scene file.
 */
#include <gtest/gtest.h>
#include <string>

#include "tests/game/places/places_fixture.hpp"

namespace orvik {
namespace {

// One slot as it lies on disk, with the scene and flag it must lead to. Without an item file the
// rows expect the tutorial, even in test mode; with one, only a stored false outside test mode
// brings it back.
struct GateCase {
    const char* name;
    bool item_file;
    const char* stage_temp_data;  // the temp data in the slot's stage file, or null for no file
    bool test_mode;
    const char* shown;
    const char* flag;
};

TEST(SceneFlowTest, TutorialGateChoosesByTheSlotsFiles) {
    const GateCase cases[] = {
        {"new slot", false, nullptr, false, "Tutorial", R"({"tutorial_complete":false})"},
        {"saved before the flag existed", true, R"({})", false, "Forest", R"({"tutorial_complete":true})"},
        {"left mid-tutorial", true, R"({"tutorial":{"tutorial1":{"tutorial_complete":false}}})", false, "Tutorial",
         R"({"tutorial_complete":false})"},
        {"tutorial done", true, R"({"tutorial":{"tutorial1":{"tutorial_complete":true}}})", false, "Forest",
         R"({"tutorial_complete":true})"},
        {"test mode ignores the stored flag", true, R"({"tutorial":{"tutorial1":{"tutorial_complete":false}}})", true,
         "Forest", R"({"tutorial_complete":true})"},
        {"test mode without an item file", false, nullptr, true, "Tutorial", R"({"tutorial_complete":false})"},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlowWorld world;
        world.manager.test_mode = c.test_mode;
        if (c.item_file) world.write_file("item_data3.save", "{}");
        // Null leaves the stage file out, while "{}" writes one whose temp data is empty: a slot
        // never saved against one saved without the flag.
        if (c.stage_temp_data) {
            world.write_file("dane_etapy3.save",
                             std::string(R"({"stage_data":{},"temp_data":)") + c.stage_temp_data + "}");
        }
        // The slot name matches the 3 in the file names above; files of another slot would not be
        // read for this one.
        world.start("3");
        EXPECT_EQ(world.shown(), c.shown);
        EXPECT_EQ(world.tutorial_flag(), c.flag);
        EXPECT_EQ(world.map_button_visible(), std::string(c.shown) != "Tutorial");
        EXPECT_EQ(world.scenes->current_scene()->parent(), &world.at("Container"));
    }
}

TEST(SceneFlowTest, AStoredTutorialFlagThatIsNeitherTrueNorFalseIsToldAndKept) {
    // Each value is valid JSON of the wrong type, so the file itself parses and only the flag is
    // odd.
    for (const char* flag : {R"("yes")", "1", "null"}) {
        SCOPED_TRACE(flag);
        FlowWorld world;
        world.write_file("item_data3.save", "{}");
        // The four braces after the flag close tutorial1, tutorial, temp_data and the whole file.
        world.write_file("dane_etapy3.save", std::string(R"({"stage_data":{},"temp_data":{"tutorial":{"tutorial1":)") +
                                                 R"({"tutorial_complete":)" + flag + "}}}}");
        world.start("3");
        EXPECT_EQ(world.shown(), "Tutorial");
        // The flag goes through the same parser and writer as the game's value, so the expected
        // message has the same spelling.
        EXPECT_TRUE(world.log.contains(std::string(R"(SceneManager: the stored "tutorial_complete" is )") +
                                       parse_json(flag)->to_text() + ", not true or false; the tutorial plays again"));
        // Telling about the odd value must not replace it, not even with false.
        EXPECT_EQ(world.tutorial_flag(), std::string(R"({"tutorial_complete":)") + flag + "}");
    }
}

TEST(SceneFlowTest, RestartMidTutorialShowsItAgainWithoutASecondStartEvent) {
    testing::GameWorld saved;
    {
        // This world ends with the block, before the second is built, so only the copied files can
        // carry anything across.
        FlowWorld first;
        first.start();
        EXPECT_EQ(first.shown(), "Tutorial");
        EXPECT_EQ(first.start_events(), 1);
        first.manager.save_game();
        copy_slot_files(first, saved);
    }
    FlowWorld second;
    copy_slot_files(saved, second);
    second.start();
    EXPECT_EQ(second.shown(), "Tutorial");
    EXPECT_EQ(second.tutorial_flag(), R"({"tutorial_complete":false})");
    // The two runs differ only in the copied files, so it is their content that keeps the start
    // from being reported twice.
    EXPECT_EQ(second.start_events(), 0);
}

TEST(SceneFlowTest, TestModeReportsTheTutorialStartInEveryRun) {
    testing::GameWorld saved;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        FlowWorld world;
        world.manager.test_mode = true;
        // On the first pass nothing has been put into saved yet; on the second it holds what the
        // first pass wrote. Both must report one start.
        copy_slot_files(saved, world);
        world.start();
        EXPECT_EQ(world.shown(), "Tutorial");
        EXPECT_EQ(world.start_events(), 1);
        world.manager.save_game();
        copy_slot_files(world, saved);
    }
}

TEST(SceneFlowTest, OnlyLeavingTheTutorialCompletesIt) {
    FlowWorld world;
    world.start();
    // Running the tutorial from within the tutorial is no departure, so the flag has to stay
    // false.
    world.scenes->run_scene("tutorial");
    EXPECT_EQ(world.shown(), "Tutorial");
    EXPECT_FALSE(world.map_button_visible());
    EXPECT_EQ(world.tutorial_flag(), R"({"tutorial_complete":false})");

    // A NodeRef rather than a plain reference: it turns false once the node is freed, which the
    // checks below rely on.
    NodeRef<Node> tutorial = world.scenes->current_scene()->ref();
    world.tap("Container/Tutorial/Go");
    EXPECT_EQ(world.shown(), "Forest");
    EXPECT_TRUE(world.map_button_visible());
    EXPECT_EQ(world.tutorial_flag(), R"({"tutorial_complete":true})");
    // Out of the container at once, freed only after the press handler has returned.
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->parent(), nullptr);
    EXPECT_EQ(world.at("Container").child_count(), 1u);
    // The queued free is carried out in this step.
    world.tree.step(1.0 / 60.0);
    EXPECT_FALSE(tutorial);

    // Coming back hides the map button again, but completion is not undone.
    world.scenes->run_scene("tutorial");
    EXPECT_FALSE(world.map_button_visible());
    EXPECT_EQ(world.tutorial_flag(), R"({"tutorial_complete":true})");
}

TEST(SceneFlowTest, MapWaypointClosesTheMapAndShowsThePlaceInTheSameFrame) {
    FlowWorld world;
    // An item file alone, with no stored flag, is enough to open in the forest. The name without a
    // number belongs to the slot that start uses by default.
    world.write_file("item_data.save", "{}");
    world.start();
    ASSERT_EQ(world.shown(), "Forest");
    auto& map = world.at<MapMenu>("MapMenu");
    world.tap("MapButton");
    ASSERT_TRUE(map.visible());

    std::string announced;
    // The signal carries the scene's name, "wioska", while shown gives the name of its node,
    // "Village".
    world.at<MapWaypoint>("MapMenu/Places/Village").change_scene.connect([&](const std::string& name) {
        announced = name;
    });
    world.tap("MapMenu/Places/Village/Button");
    EXPECT_EQ(announced, "wioska");
    EXPECT_FALSE(map.visible());
    EXPECT_EQ(world.shown(), "Village");

    world.tap("MapButton");
    world.tap("MapMenu/Close");
    EXPECT_FALSE(map.visible());
    EXPECT_EQ(world.shown(), "Village");
}

TEST(SceneFlowTest, HiddenWaypointsIgnorePresses) {
    FlowWorld world;
    world.write_file("item_data.save", "{}");
    world.start();
    auto& waypoint = world.at<Waypoint>("Container/Forest/Go");
    waypoint.hide();
    // Emitting the signal goes past the input path, so the waypoint itself has to drop the press
    // because it is hidden.
    waypoint.pressed.emit();
    EXPECT_EQ(world.shown(), "Forest");

    // The map is closed, so its waypoints are hidden with it.
    auto& place = world.at<MapWaypoint>("MapMenu/Places/Village");
    bool announced = false;
    place.change_scene.connect([&](const std::string&) { announced = true; });
    world.at<BaseButton>("MapMenu/Places/Village/Button").pressed.emit();
    EXPECT_FALSE(announced);
    EXPECT_EQ(world.shown(), "Forest");
}

TEST(SceneFlowTest, AScenelessNameKeepsTheSceneShown) {
    FlowWorld world;
    world.start();
    for (const char* name : {"nowhere", ""}) {
        SCOPED_TRACE(name);
        // Needed between passes: the message for the empty name is the beginning of the one for
        // "nowhere", so a line left over would satisfy the second check.
        world.log.clear();
        world.scenes->run_scene(name);
        EXPECT_TRUE(world.log.contains(std::string("SceneManager: no play scene ") + name));
        EXPECT_EQ(world.shown(), "Tutorial");
        EXPECT_EQ(world.scenes->current_scene()->parent(), &world.at("Container"));
        EXPECT_FALSE(world.map_button_visible());
        EXPECT_EQ(world.tutorial_flag(), R"({"tutorial_complete":false})");
    }
}

TEST(SceneFlowTest, MapWaypointTextureGoesIntoItsImageOnce) {
    FlowWorld world;
    world.temp.write("content/images/forest.png", "png");
    world.temp.write("content/scenes/place.json", R"({"type": "MapWaypoint", "name": "Place",
        "settings": {"texture": "images/forest.png"},
        "children": [{"type": "Sprite", "name": "Image"}, {"type": "TextureButton", "name": "Button"}]})");
    auto& place =
        dynamic_cast<MapWaypoint&>(world.tree.root().add_child(world.loader.instantiate("scenes/place.json")));
    auto& image = *place.get_node_as<Sprite>("Image");
    EXPECT_EQ(image.texture(), "images/forest.png");

    // Changing the sprite behind the waypoint's back shows whether set_texture writes again. The
    // path it already holds leaves other.png in place; a new path, village.png, is passed on.
    image.set_texture("images/other.png");
    place.set_texture("images/forest.png");
    EXPECT_EQ(image.texture(), "images/other.png");
    place.set_texture("images/village.png");
    EXPECT_EQ(image.texture(), "images/village.png");
}

}  // namespace
}  // namespace orvik
