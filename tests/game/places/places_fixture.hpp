#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/base_button.hpp"
#include "engine/json.hpp"
#include "engine/sprite.hpp"
#include "game/analytics/analytics.hpp"
#include "game/places/map_menu.hpp"
#include "game/places/map_waypoint.hpp"
#include "game/places/scene_manager.hpp"
#include "game/places/waypoint.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {

// The main scene: a container, the map button and the map with one waypoint per regular scene.
inline constexpr const char* kMainScene = R"({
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

inline std::string play_scene(const std::string& top, const std::string& next, bool tutorial) {
    std::string children =
        R"({"type": "Waypoint", "name": "Go", "settings": {"position": [0, 200], "size": [200, 100], "next_scene": ")" +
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
        return std::count(log.lines().begin(), log.lines().end(), std::string("send event: tutorial_start"));
    }
    // A player's tap on the centre of a button, between frames.
    void tap(const std::string& path) {
        const Vec2 point = at<BaseButton>(path).global_position();
        tree.input(InputEvent{InputEvent::Type::PointerDown, point, 0});
        tree.input(InputEvent{InputEvent::Type::PointerUp, point, 0});
    }

    SceneManager* scenes = nullptr;
};

// The slot-1 files one run left, for the next run to start from.
inline void copy_slot_files(const testing::GameWorld& from, const testing::GameWorld& to) {
    for (const char* file : {"item_data.save", "use_data.save", "dane_etapy.save", "dane_roslin.save"}) {
        if (from.file_exists(file)) to.write_file(file, from.read_file(file));
    }
}

}  // namespace orvik
