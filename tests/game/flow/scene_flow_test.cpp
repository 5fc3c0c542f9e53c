/*
 * Follows the game from a save slot to the play scene on screen. Starting a slot enters the main
 * scene, the tutorial gate looks at the slot's files and picks the tutorial or the first scene,
 * and the scene manager puts the choice into Container; from there waypoints in the scenes and on
 * the map lead on by scene name. FlowWorld writes its small scenes as content files before the
 * game starts. The tests read the outcome from the scene shown, the stored tutorial flag and the
 * log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/base_button.hpp"
#include "engine/json.hpp"
#include "engine/sprite.hpp"
#include "game/flow/map_menu.hpp"
#include "game/flow/map_waypoint.hpp"
#include "game/flow/scene_manager.hpp"
#include "game/flow/waypoint.hpp"
#include "game/services/analytics.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// The main scene: a container, the map button and the map with one waypoint per regular scene.
constexpr const char* kMainScene = R"({
  "type": "MainScene", "name": "MainScene",
  "children": [
    {"type": "Node2D", "name": "Container"},
    {"type": "TextureButton", "name": "MapButton", "groups": ["map_button"],
     "settings": {"position": [560, -300], "size": [96, 96]}},
    {"type": "MapMenu", "name": "MapMenu", "settings": {"visible": false},
     "children": [
       {"type": "Button", "name": "Panel", "settings": {"size": [900, 560]}},
       {"type": "Button", "name": "Close", "settings": {"position": [400, -230], "size": [80, 80]}},
       {"type": "Node2D", "name": "Places", "children": [
         {"type": "MapWaypoint", "name": "Forest", "settings": {"position": [-200, 0], "next_scene": "las"},
          "children": [{"type": "Sprite", "name": "Image"},
                       {"type": "TextureButton", "name": "Button", "settings": {"size": [160, 160]}}]},
         {"type": "MapWaypoint", "name": "Village", "settings": {"position": [200, 0], "next_scene": "wioska"},
          "children": [{"type": "Sprite", "name": "Image"},
                       {"type": "TextureButton", "name": "Button", "settings": {"size": [160, 160]}}]}
       ]}
     ]}
  ],
  "connections": [{"from": "MapButton", "signal": "pressed", "to": "MapMenu", "method": "show"},
                  {"from": "MapMenu/Close", "signal": "pressed", "to": "MapMenu", "method": "hide"}]
})";

// Builds the JSON of a play scene with one waypoint, named Go, that leads to `next`. The Samouczek
// child is added for the tutorial scene only.
std::string play_scene(const std::string& top, const std::string& next, bool tutorial) {
    std::string children = R"({"type": "Waypoint", "name": "Go", "settings": {"position": [0, 200], "size": [200, 100], "next_scene": ")" +
                           next + R"("}})";
    if (tutorial) children += R"(, {"type": "Samouczek", "name": "Samouczek"})";
    return R"({"type": "Node2D", "name": ")" + top + R"(", "children": [)" + children + "]}";
}

// A game world with the scene switcher under the manager, the analytics service, and small
// play scenes: "tutorial" leads to "las" (the first scene), "las" and "wioska" to each other.
struct FlowWorld : testing::GameWorld {
    FlowWorld() {
        temp.write("content/scenes/main_scene.json", kMainScene);
        temp.write("content/scenes/play/tutorial.json", play_scene("Tutorial", "las", true));
        temp.write("content/scenes/play/las.json", play_scene("Forest", "wioska", false));
        temp.write("content/scenes/play/wioska.json", play_scene("Village", "las", false));
        // The scene names and the folder are set before the switcher joins the tree, so they are
        // in place when the gate runs. The play scenes are found by file name: "las" is
        // scenes/play/las.json.
        auto switcher = std::make_unique<SceneManager>();
        switcher->tutorial_scene = "tutorial";
        switcher->first_scene = "las";
        switcher->scenes_directory = "scenes/play";
        scenes = &manager.add_child(std::move(switcher));
        tree.root().make_child<Analytics>();
    }

    // Starts the slot; the main scene enters at the end of the frame and runs the gate.
    void start(const std::string& slot = "1") {
        manager.start_game(slot);
        tree.step(1.0 / 60.0);
        // rfind with start 0 finds a match only at the beginning, so this fails on each log line
        // that starts with "Scene: ".
        for (const std::string& line : log.lines()) EXPECT_NE(line.rfind("Scene: ", 0), 0u) << line;
    }

    std::string shown() const { return scenes->current_scene() ? scenes->current_scene()->name() : "none"; }
    Node& main_scene() const { return *tree.current_scene(); }
    template <class T = Node>
    T& at(const std::string& path) const {
        T* node = main_scene().get_node_as<T>(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    bool map_button_visible() const { return at<CanvasItem>("MapButton").visible(); }
    std::string tutorial_flag() const { return to_json(Variant(data_manager.get_temp_data("tutorial", "tutorial1"))); }
    long start_events() const {
        // Counts whole lines that equal this text, so a longer line that merely contains it does
        // not add to the number.
        return std::count(log.lines().begin(), log.lines().end(), std::string("send event: tutorial_start"));
    }
    // A player's tap on the centre of a button, between frames.
    void tap(const std::string& path) {
        const Vec2 point = at<BaseButton>(path).global_position();
        // Press and release go in without a frame step, so whatever the tap causes by the next
        // statement happened inside the input call.
        tree.input(InputEvent{InputEvent::Type::PointerDown, point, 0});
        tree.input(InputEvent{InputEvent::Type::PointerUp, point, 0});
    }

    SceneManager* scenes = nullptr;
};

struct GateCase {
    const char* name;
    // Whether the slot has an item file, which is how the gate tells a used slot from a new one.
    bool item_file;
    const char* stage_temp_data;  // the temp data in the slot's stage file, or null for no file
    bool test_mode;
    const char* shown;
    const char* flag;
};

TEST(SceneFlowTest, TutorialGateChoosesByTheSlotsFiles) {
    // Without an item file the tutorial runs, even in test mode. With one, a stored false leads
    // back to the tutorial, while a missing flag counts as completed and test mode passes over the
    // flag. In each case the flag left behind agrees with the scene shown.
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
        // Test mode and the slot's files must be set before start(), because the gate runs during
        // it.
        world.manager.test_mode = c.test_mode;
        if (c.item_file) world.write_file("item_data3.save", "{}");
        if (c.stage_temp_data) {
            world.write_file("dane_etapy3.save", std::string(R"({"stage_data":{},"temp_data":)") + c.stage_temp_data + "}");
        }
        // Slot 3 carries its number in the file names, while the names for slot 1 have none.
        world.start("3");
        EXPECT_EQ(world.shown(), c.shown);
        EXPECT_EQ(world.tutorial_flag(), c.flag);
        EXPECT_EQ(world.map_button_visible(), std::string(c.shown) != "Tutorial");
        EXPECT_EQ(world.scenes->current_scene()->parent(), &world.at("Container"));
    }
}

// The slot-1 files one run left, for the next run to start from.
void copy_slot_files(const testing::GameWorld& from, const testing::GameWorld& to) {
    for (const char* file : {"item_data.save", "use_data.save", "dane_etapy.save", "dane_roslin.save"}) {
        // A file that does not exist is left out and not written empty, since the gate treats a
        // missing item file as a new slot.
        if (from.file_exists(file)) to.write_file(file, from.read_file(file));
    }
}

TEST(SceneFlowTest, RestartMidTutorialShowsItAgainWithoutASecondStartEvent) {
    // Keeps the files between the two runs; the first world ends with its block, so nothing in
    // memory can reach the second.
    testing::GameWorld saved;
    {
        FlowWorld first;
        first.start();
        EXPECT_EQ(first.shown(), "Tutorial");
        EXPECT_EQ(first.start_events(), 1);
        // Saving in the middle of the tutorial stores the flag as false, and that value brings the
        // second run back here.
        first.manager.save_game();
        copy_slot_files(first, saved);
    }
    FlowWorld second;
    copy_slot_files(saved, second);
    second.start();
    EXPECT_EQ(second.shown(), "Tutorial");
    EXPECT_EQ(second.tutorial_flag(), R"({"tutorial_complete":false})");
    // The log belongs to this world alone, so zero means that the restart itself sent no event.
    EXPECT_EQ(second.start_events(), 0);
}

TEST(SceneFlowTest, TestModeReportsTheTutorialStartInEveryRun) {
    testing::GameWorld saved;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        FlowWorld world;
        world.manager.test_mode = true;
        // Copies nothing on the first pass, as `saved` is still empty; the second pass starts from
        // what the first one saved. Unlike the restart without test mode, both passes must report
        // the start.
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
    // Showing the tutorial again from within itself does not count as leaving it, so the flag
    // stays false and the map button hidden.
    world.scenes->run_scene("tutorial");
    EXPECT_EQ(world.shown(), "Tutorial");
    EXPECT_FALSE(world.map_button_visible());
    EXPECT_EQ(world.tutorial_flag(), R"({"tutorial_complete":false})");

    // A reference that turns false once the node is freed, which lets the test tell a removed
    // scene from a deleted one.
    NodeRef<Node> tutorial = world.scenes->current_scene()->ref();
    world.tap("Container/Tutorial/Go");
    EXPECT_EQ(world.shown(), "Forest");
    EXPECT_TRUE(world.map_button_visible());
    EXPECT_EQ(world.tutorial_flag(), R"({"tutorial_complete":true})");
    // Out of the container at once, freed only after the press handler has returned.
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->parent(), nullptr);
    // Only the new scene is left in the container, although the old one still exists until the end
    // of the frame.
    EXPECT_EQ(world.at("Container").child_count(), 1u);
    world.tree.step(1.0 / 60.0);
    EXPECT_FALSE(tutorial);

    // Going back hides the map button again, but a completed tutorial stays completed.
    world.scenes->run_scene("tutorial");
    EXPECT_FALSE(world.map_button_visible());
    EXPECT_EQ(world.tutorial_flag(), R"({"tutorial_complete":true})");
}

TEST(SceneFlowTest, MapWaypointClosesTheMapAndShowsThePlaceInTheSameFrame) {
    FlowWorld world;
    // An item file without a stored flag makes the gate skip the tutorial, so the map button is
    // there to tap.
    world.write_file("item_data.save", "{}");
    world.start();
    ASSERT_EQ(world.shown(), "Forest");
    auto& map = world.at<MapMenu>("MapMenu");
    world.tap("MapButton");
    ASSERT_TRUE(map.visible());

    std::string announced;
    // The signal hands over the name from next_scene, the same name the scene manager looks up.
    world.at<MapWaypoint>("MapMenu/Places/Village").change_scene.connect([&](const std::string& name) { announced = name; });
    world.tap("MapMenu/Places/Village/Button");
    EXPECT_EQ(announced, "wioska");
    // No frame has been stepped since the tap, so closing the map and changing the scene both
    // happened within the press.
    EXPECT_FALSE(map.visible());
    EXPECT_EQ(world.shown(), "Village");

    world.tap("MapButton");
    // Closing goes through the scene's own connection to hide and leaves the play scene as it was.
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
    // A real tap would not reach a hidden button. Emitting the signal by hand gets past that and
    // tests the waypoint's own check.
    waypoint.pressed.emit();
    EXPECT_EQ(world.shown(), "Forest");

    // The map is closed, so its waypoints are hidden with it.
    auto& place = world.at<MapWaypoint>("MapMenu/Places/Village");
    bool announced = false;
    place.change_scene.connect([&](const std::string&) { announced = true; });
    // The button and its waypoint are not hidden themselves, only the map above them, so the check
    // has to take the parents into account.
    world.at<BaseButton>("MapMenu/Places/Village/Button").pressed.emit();
    EXPECT_FALSE(announced);
    EXPECT_EQ(world.shown(), "Forest");
}

TEST(SceneFlowTest, AScenelessNameKeepsTheSceneShown) {
    FlowWorld world;
    world.start();
    for (const char* name : {"nowhere", ""}) {
        SCOPED_TRACE(name);
        // Otherwise the message about the name before would still be in the log and could satisfy
        // the check for this one.
        world.log.clear();
        world.scenes->run_scene(name);
        EXPECT_TRUE(world.log.contains(std::string("SceneManager: no play scene ") + name));
        EXPECT_EQ(world.shown(), "Tutorial");
        // The old scene must still be in its container, so a failed lookup may not remove it
        // first.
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
    // The cast to a reference throws if the loader built another type, so the test stops here and
    // not on a bad pointer.
    auto& place = dynamic_cast<MapWaypoint&>(world.tree.root().add_child(world.loader.instantiate("scenes/place.json")));
    auto& image = *place.get_node_as<Sprite>("Image");
    EXPECT_EQ(image.texture(), "images/forest.png");

    // Changes the picture behind the waypoint's back. Setting the path the waypoint already holds
    // must not write to the image again, so the other picture stays; a new path does go through.
    image.set_texture("images/other.png");
    place.set_texture("images/forest.png");
    EXPECT_EQ(image.texture(), "images/other.png");
    place.set_texture("images/village.png");
    EXPECT_EQ(image.texture(), "images/village.png");
}

}  // namespace
}  // namespace orvik
