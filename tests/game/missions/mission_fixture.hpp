#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/base_button.hpp"
#include "engine/json.hpp"
#include "engine/node_2d.hpp"
#include "engine/sprite.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/missions/mission_activator.hpp"
#include "game/missions/mission_data.hpp"
#include "game/missions/mission_menu.hpp"
#include "game/missions/stage_director.hpp"
#include "game/state/data_manager.hpp"
#include "tests/support/component_world.hpp"

namespace orvik::testing {

// A director that only counts how often it was told.
class CountingDirector : public Node2D, public StageDirector {
public:
    CountingDirector() : Node2D("Counting") {}
    void next_is_first() override { ++told; }
    int told = 0;
};

// A play scene with mission givers and the game's mission menu over them, on a catalogue of
// three chains:
// - "kowal", two missions, not repeating. Mission 1 needs 10 wood and 3 stone and rewards coins
//   at price tier 2 (3 coins for the default tiers) and 25 rubins; its dialogue has pages 1-3.
//   Mission 2 needs 1 stone and gives 5 coins, with one page.
// - "rybak", one mission, repeating: 2 wood for 1 coin, one page.
// - "cichy", one mission with no texts at all; "dziwny", one mission with only a page 2.
// The kowal's scene also holds a gate it hides when done, a next giver its director reveals
// then, and a counting director.
class MissionWorld : public ComponentWorld {
public:
    MissionWorld()
        : wood(add_item("drewno", 0)),
          stone(add_item("kamien", 0)),
          coin(add_item("coin", 0)),
          rubin(add_item("rubin", 0)) {
        wood.texture = "images/items/drewno.png";
        stone.texture = "images/items/kamien.png";
        coin.texture = "images/items/coin.png";
        rubin.texture = "images/items/rubin.png";
        translation.load_csv_text(
            "keys,en\n"
            "mission_kowal_name,Smith\nmission_kowal_need,Bring me\nmission_kowal_are_you_ready,Ready?\n"
            "mission_kowal_1_1,Hello\nmission_kowal_1_2,I need wood\nmission_kowal_1_3,And stone\n"
            "mission_kowal_2_1,Once more\nmission_rybak_1_1,Fish?\nmission_dziwny_1_2,Second\n",
            "test");
        temp.write("content/data/missions.json", R"({"type": "Node", "children": [
            {"type": "MissionData", "name": "Kowal", "settings": {"id": "kowal"}, "children": [
                {"type": "MissionPageData", "name": "M1", "children": [
                    {"type": "MissionPageItemData", "name": "Wood", "settings": {"id": "drewno", "count": 10}},
                    {"type": "MissionPageItemData", "name": "Coins", "settings": {"type": "Reward", "id": "coin", "sell_tier": 2}},
                    {"type": "MissionPageItemData", "name": "Stone", "settings": {"id": "kamien", "count": 3}},
                    {"type": "MissionPageItemData", "name": "Rubins", "settings": {"type": "Reward", "id": "rubin", "count": 25}}]},
                {"type": "MissionPageData", "name": "M2", "children": [
                    {"type": "MissionPageItemData", "name": "Stone", "settings": {"id": "kamien", "count": 1}},
                    {"type": "MissionPageItemData", "name": "Coins", "settings": {"type": "Reward", "id": "coin", "count": 5}}]}]},
            {"type": "MissionData", "name": "Rybak", "settings": {"id": "rybak", "repeat": true}, "children": [
                {"type": "MissionPageData", "name": "M1", "children": [
                    {"type": "MissionPageItemData", "name": "Wood", "settings": {"id": "drewno", "count": 2}},
                    {"type": "MissionPageItemData", "name": "Coin", "settings": {"type": "Reward", "id": "coin", "count": 1}}]}]},
            {"type": "MissionData", "name": "Cichy", "settings": {"id": "cichy"}, "children": [
                {"type": "MissionPageData", "name": "M1"}]},
            {"type": "MissionData", "name": "Dziwny", "settings": {"id": "dziwny"}, "children": [
                {"type": "MissionPageData", "name": "M1"}]}]})");
        Catalogue& catalogue = Catalogue::of(data_manager);
        catalogue.set_paths<MissionData>({"data/missions.json"});
        catalogue.load(loader, {});
        EngineServices services = tree.services();
        services.loader = &content;  // the menu makes its item views from the game's scenes
        tree.set_services(services);
        enter_scene();
        log.clear();
    }

    // The play scene comes in whole, as the scene switcher brings it: every giver finds the
    // nodes it lists.
    void enter_scene() {
        auto scene = std::make_unique<Node2D>("Play");
        double x = -450.0;
        for (const char* giver : {"kowal", "rybak", "cichy", "dziwny"}) {
            auto activator = instance<MissionActivator>("scenes/components/mission_activator.json");
            activator->set_name(giver);
            activator->set_position({x, 0.0});
            x += 300.0;
            activator->id = giver;
            activator->employer_texture = "images/ui/star.png";
            if (std::string(giver) == "kowal") {
                activator->hide_on_end = {"../Gate"};
                activator->stage_directors = {"../Director", "../Counting"};
            }
            scene->add_child(std::move(activator));
        }
        scene->make_child<Sprite>("Gate");
        scene->make_child<Sprite>("NextGiver").hide();
        auto& director = scene->make_child<StageDirectorToggle>();
        director.set_name("Director");
        director.show_nodes = {"../NextGiver"};
        scene->make_child<CountingDirector>();
        scene->add_child(instance<MissionMenu>("scenes/components/mission_menu.json"));
        play = &tree.root().add_child(std::move(scene));
        tree.step(1.0 / 60.0);
    }
    void leave_scene() {
        tree.root().remove_child(*play);
        play = nullptr;
    }

    MissionActivator& giver(const char* id) { return part<MissionActivator>(*play, id); }
    MissionMenu& menu() { return part<MissionMenu>(*play, "MissionMenu"); }
    CountingDirector& counting() { return part<CountingDirector>(*play, "Counting"); }

    // Opens the menu as the player does, through the giver's button.
    MissionMenu& open(const char* id) {
        tap(part<BaseButton>(giver(id), "Button"));
        return menu();
    }
    // Next until the mission view opens: the dialogue's length is the test's data.
    void talk_to_the_end() {
        for (int page = 0; page < 10 && !menu().state().in_mission; ++page) tap("TalkFrame/NextButton");
        ASSERT_TRUE(menu().state().in_mission);
    }
    // A tap on the press area's centre, as a player makes it, and the frame after it.
    void tap(const BaseButton& button) {
        const Vec2 at = button.global_position();
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
        tree.step(1.0 / 60.0);
    }
    void tap(const char* menu_part) { tap(part<BaseButton>(menu(), menu_part)); }
    // The finish controls come up where the last Next was tapped: the player's tap on one comes
    // a moment later.
    void tap_when_settled(const char* menu_part) {
        const auto& button = part<BaseButton>(menu(), menu_part);
        wait_out_press_guard(button);
        tap(button);
    }

    // What is stored for a giver, as the save file would hold it.
    std::string stored(const char* id) const {
        return to_json(Variant(data_manager.get_temp_data(MissionState::temp_type, id)));
    }

    ItemData& wood;
    ItemData& stone;
    ItemData& coin;
    ItemData& rubin;
    Node2D* play = nullptr;
};

class MissionMenuTest : public ::testing::Test, public MissionWorld {};

}  // namespace orvik::testing
