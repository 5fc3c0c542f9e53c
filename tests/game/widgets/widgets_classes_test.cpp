/*
 * Checks that scene files can create the widgets by type name and set their settings. One test
 * writes a scene into the temporary content folder, loads it and reads settings back from the
 * nodes; the other loads the helper scene from the source tree's own content. The loaded scenes
 * are kept outside the tree, so this covers creation and settings, not how the widgets behave in a
 * running game.
 */
#include "game/widgets/widgets_classes.hpp"

#include <gtest/gtest.h>

#include "game/widgets/arrange_items.hpp"
#include "game/widgets/play_if_visible.hpp"
#include "game/widgets/position_manager.hpp"
#include "game/widgets/show_hide_if_have.hpp"
#include "game/widgets/show_item_count.hpp"
#include "game/widgets/show_rand_item.hpp"
#include "tests/game/widgets/widget_world.hpp"

namespace orvik {
namespace {

using WidgetsClasses = testing::WidgetFixture;

TEST_F(WidgetsClasses, ScenesSetEveryDesignerSetting) {
    // Written under content/ but loaded as scenes/widgets.json, since the fixture's loader takes
    // its paths from that folder. The settings differ in kind on purpose of coverage: flags,
    // numbers, texts, lists, pairs and enumerators given by name.
    temp.write("content/scenes/widgets.json", R"({
      "type": "Node2D", "name": "Widgets",
      "children": [
        { "type": "CoinsLabel", "name": "Coins" },
        { "type": "ShowItemCount", "name": "Event",
          "settings": { "id": "event_time", "show_time": true, "text_before": "key_left", "text_after": "!" } },
        { "type": "ShowHideIfHave", "name": "Gate",
          "settings": { "id": "coin", "min_count": 2, "max_count": 5, "max_enabled": true, "reverse": true,
                        "ukryj_jesli_masz": ["rubin", "bonus"] } },
        { "type": "ItemCounter", "name": "Pile", "settings": { "count": 4 },
          "children": [{ "type": "Label", "name": "Label" }] },
        { "type": "ShowRandItem", "name": "Random",
          "settings": { "items": ["../Pile", "../Gate"], "nothing_possible": true, "nothing_chance": 90 } },
        { "type": "PlayIfVisible", "name": "Birds", "settings": { "repeat_interval": 3.5 } },
        { "type": "ShowIfTest", "name": "Cheats" },
        { "type": "ArrangeItems", "name": "Grid", "settings": { "padding": [40, 60], "collumns": 4 } },
        { "type": "PositionManager", "name": "Corner",
          "settings": { "unit": "PERCENT", "horizontal": "RIGHT", "vertical": "UP", "value": [0.1, 0.2] } }
      ]
    })");
    std::vector<ContentError> errors;
    std::unique_ptr<Node> scene = loader.instantiate("scenes/widgets.json", &errors);
    ASSERT_TRUE(scene);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().message;

    // The pointers from get_node_as belong to the scene and are valid as long as it lives.
    // ASSERT_TRUE ends the test on a missing or wrongly typed node before the pointer is used.
    const auto* event = scene->get_node_as<ShowItemCount>("Event");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->id(), "event_time");
    EXPECT_TRUE(event->show_time);
    EXPECT_EQ(event->text_before, "key_left");
    EXPECT_EQ(event->text_after, "!");
    const auto* gate = scene->get_node_as<ShowHideIfHave>("Gate");
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->ukryj_jesli_masz(), (std::vector<std::string>{"rubin", "bonus"}));
    EXPECT_TRUE(gate->max_enabled && gate->reverse);
    EXPECT_EQ(gate->max_count, 5);
    const auto* random = scene->get_node_as<ShowRandItem>("Random");
    ASSERT_TRUE(random);
    // The paths come back exactly as written, relative to the chooser, and are not turned into
    // nodes by loading.
    EXPECT_EQ(random->items.paths(), (std::vector<std::string>{"../Pile", "../Gate"}));
    EXPECT_EQ(random->nothing_chance, 90);
    EXPECT_DOUBLE_EQ(scene->get_node_as<PlayIfVisible>("Birds")->repeat_interval(), 3.5);
    EXPECT_EQ(scene->get_node_as<ArrangeItems>("Grid")->collumns(), 4);
    EXPECT_EQ(scene->get_node_as<ArrangeItems>("Grid")->padding, (Vec2{40, 60}));
    const auto* corner = scene->get_node_as<PositionManager>("Corner");
    ASSERT_TRUE(corner);
    // The scene gives the enumerators as strings, so these three lines check that the names map to
    // the right values.
    EXPECT_EQ(corner->unit, PositionManager::UNIT::PERCENT);
    EXPECT_EQ(corner->horizontal, PositionManager::HORIZONTAL::RIGHT);
    EXPECT_EQ(corner->vertical, PositionManager::VERTICAL::UP);
    EXPECT_EQ(corner->value, (Vec2{0.1, 0.2}));
    // Asks for the base type: a CoinsLabel must also be found as a Label.
    ASSERT_TRUE(scene->get_node_as<Label>("Coins"));
}

TEST_F(WidgetsClasses, TheHelperGlobalSceneBuildsTheService) {
    std::vector<ContentError> errors;
    // A second loader with the fixture's registry but rooted in the source tree, so a mistake in
    // the shipped helper scene makes this test fail.
    SceneLoader real_content(registry, ORVIK_SOURCE_DIR "/content");
    std::unique_ptr<Node> global = real_content.instantiate("scenes/globals/helper.json", &errors);
    EXPECT_TRUE(errors.empty());
    // The loader returns a plain Node, so the cast is what shows that the registered type was
    // built.
    ASSERT_TRUE(dynamic_cast<Helper*>(global.get()));
    EXPECT_EQ(global->name(), "Helper");
}

}  // namespace
}  // namespace orvik
