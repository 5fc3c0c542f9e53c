/*
 * Starts a slot with the main scene and checks its language buttons, videos link, map button and
 * the way back to the slot screen. Two languages are kept apart: the translation's locale, which
 * decides the texts, and the scene's own jezyk, which the videos link follows. They can differ
 * until a language button sets both. The language file carries the choice from one start to the
 * next, and it is the slot screen that reads it on entering.
 */
#include "game/places/main_scene.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/base_button.hpp"
#include "engine/translation.hpp"
#include "game/analytics/analytics.hpp"
#include "game/places/scene_manager.hpp"
#include "game/slots/save_load_scene.hpp"
#include "game/start_frame/link_button.hpp"
#include "tests/doubles/recording_os.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// The main scene with its language buttons, the map and the maker's videos link, which has a
// playlist for three languages and the channel for the rest.
constexpr const char* kMainScene = R"({
  "type": "MainScene", "name": "MainScene",
  "children": [
    {"type": "Node2D", "name": "Container"},
    {"type": "TextureButton", "name": "Mapa", "groups": ["map_button"], "settings": {"position": [560, -300]}},
    {"type": "Node2D", "name": "Frame", "children": [
      {"type": "TextureButton", "name": "Angielski", "settings": {"position": [-300, 0]}},
      {"type": "TextureButton", "name": "Polski", "settings": {"position": [-150, 0]}},
      {"type": "TextureButton", "name": "Rosyjski", "settings": {"position": [0, 0]}},
      {"type": "LinkButton", "name": "Videos", "settings": {"position": [300, 0],
        "url": "https://orvik.example/videos",
        "language_urls": {"en": "https://orvik.example/videos/en", "pl": "https://orvik.example/videos/pl",
                          "de": "https://orvik.example/videos/de"}}}]},
    {"type": "MapMenu", "name": "MapMenu", "settings": {"visible": false}}
  ],
  "connections": [
    {"from": "Mapa", "signal": "pressed", "to": ".", "method": "_on_Mapa_pressed"},
    {"from": "Frame/Angielski", "signal": "pressed", "to": ".", "method": "_on_Angielski_pressed"},
    {"from": "Frame/Polski", "signal": "pressed", "to": ".", "method": "_on_Polski_pressed"},
    {"from": "Frame/Rosyjski", "signal": "pressed", "to": ".", "method": "_on_Rosyjski_pressed"}]
})";

// A game world whose operating system only records the links opened and whose translation belongs
// to the test, so both can be inspected after a tap.
class MainSceneTest : public ::testing::Test, public testing::GameWorld {
protected:
    MainSceneTest() {
        temp.write("content/scenes/main_scene.json", kMainScene);
        temp.write("content/scenes/play/las.json", R"({"type": "Node2D", "name": "Forest"})");
        temp.write("content/scenes/slots.json", R"({"type": "SaveLoadScene", "name": "SaveLoadScene"})");
        auto switcher = std::make_unique<SceneManager>();
        // The tutorial and the first scene are the same one, so the start lands in the forest
        // whether or not the tutorial counts as done.
        switcher->tutorial_scene = "las";
        switcher->first_scene = "las";
        switcher->scenes_directory = "scenes/play";
        manager.add_child(std::move(switcher));
        tree.root().make_child<Analytics>();
        translation.load_csv_text("keys,en,pl,de,ru\nUI_PLAY,Play,Graj,Spielen,Играть\n", "test");
        // The services are taken as a copy, so the two replacements take effect only once the copy
        // is handed back to the tree. That has to happen before a scene enters and uses them.
        EngineServices services = tree.services();
        services.os = &os;
        services.translation = &translation;
        tree.set_services(services);
    }

    // The scene change is carried out at the end of a frame, so the step is needed before the
    // current scene is the main scene and the cast can succeed.
    MainScene& start() {
        manager.start_game("1");
        tree.step(1.0 / 60.0);
        return *dynamic_cast<MainScene*>(tree.current_scene());
    }
    // Presses and releases at the button's own position, which goes through the tree's input
    // handling and the scene's connections instead of calling a handler. The path must name a
    // button in the current scene.
    void tap(const std::string& path) {
        const Vec2 point = tree.current_scene()->get_node_as<BaseButton>(path)->global_position();
        tree.input({InputEvent::Type::PointerDown, point});
        tree.input({InputEvent::Type::PointerUp, point});
    }
    // An empty text means that no link has been opened yet.
    std::string last_opened() const { return os.opened_urls().empty() ? "" : os.opened_urls().back(); }

    RecordingOs os;
    Translation translation;
};

TEST_F(MainSceneTest, TheLanguageChosenOnTheSlotScreenLeavesTheVideosInEnglishUntilAButtonHere) {
    // The slot screen applies the saved Polish: the texts are Polish from the start.
    write_file("language.save", "\"pl\"\n");
    tree.set_current_scene(loader.instantiate("scenes/slots.json"));
    ASSERT_EQ(translation.locale(), "pl");

    MainScene& main = start();
    EXPECT_EQ(translation.locale(), "pl");
    // The main scene starts with its own English, whatever the locale says, and so the link below
    // leads to the English list.
    EXPECT_EQ(main.jezyk, "en");
    tap("Frame/Videos");
    EXPECT_EQ(last_opened(), "https://orvik.example/videos/en");

    tap("Frame/Polski");
    EXPECT_EQ(main.jezyk, "pl");
    tap("Frame/Videos");
    EXPECT_EQ(last_opened(), "https://orvik.example/videos/pl");

    // A language without a playlist of its own gets the channel.
    tap("Frame/Rosyjski");
    EXPECT_EQ(translation.locale(), "ru");
    tap("Frame/Videos");
    EXPECT_EQ(last_opened(), "https://orvik.example/videos");
}

TEST_F(MainSceneTest, PolishHereIsWrittenForTheNextStartsSlotScreen) {
    start();
    tap("Frame/Polski");
    // The file holds a JSON text: the code in quotes and a newline.
    EXPECT_EQ(read_file("language.save"), "\"pl\"\n");
    EXPECT_EQ(translation.locale(), "pl");

    // The next start: the locale is back to English until the slot screen reads the file.
    translation.set_locale("en");
    tree.set_current_scene(loader.instantiate("scenes/slots.json"));
    EXPECT_EQ(translation.locale(), "pl");
    EXPECT_EQ(dynamic_cast<SaveLoadScene&>(*tree.current_scene()).language, "pl");
}

TEST_F(MainSceneTest, LoadingTheLanguageFileIsForCallersOnly) {
    MainScene& main = start();
    EXPECT_FALSE(main.wczytaj_jezyk()) << "no file yet";

    write_file("language.save", "\"de\"\n");
    // The file alone changes nothing; the language moves only when wczytaj_jezyk is called.
    EXPECT_EQ(main.jezyk, "en") << "entering reads nothing";
    EXPECT_TRUE(main.wczytaj_jezyk());
    EXPECT_EQ(main.jezyk, "de");
    EXPECT_EQ(translation.locale(), "de");

    // Three kinds of damage: valid JSON that is not a text, an empty text, and a bare word that is
    // not JSON at all. Each must return false and leave the German loaded before in force.
    for (const char* damaged : {"{\"code\": \"pl\"}\n", "\"\"\n", "pl"}) {
        write_file("language.save", damaged);
        log.clear();
        EXPECT_FALSE(main.wczytaj_jezyk()) << damaged;
        EXPECT_EQ(main.jezyk, "de") << damaged;
        ASSERT_FALSE(log.lines().empty()) << damaged;
        // A search with rfind from position 0 can match only at the start, so this checks how the
        // line begins and leaves the reason after it open.
        EXPECT_EQ(log.lines().back().rfind("MainScene /root/MainScene: language.save is damaged: ", 0), 0u)
            << log.lines().back();
    }
}

TEST_F(MainSceneTest, TheMapButtonOpensTheMap) {
    MainScene& main = start();
    // The handler is called directly, without a tap; the map starts hidden in the scene's
    // settings, so it can only be visible through this call.
    main._on_Mapa_pressed();
    EXPECT_TRUE(main.get_node_as<CanvasItem>("MapMenu")->visible());
}

TEST_F(MainSceneTest, BackToTheSlotsSavesFirstThenStartsTheRunAfresh) {
    ItemData& coins = add_item("coin", 10);
    MainScene& main = start();
    // The count differs from the 10 it started with, so a 25 in the file can only come from a save
    // made after this line.
    coins.set_count(25);
    std::string saved_when_restarted;
    int restarts = 0;
    // Reads the file at the moment of the restart. That proves the order: had the save come after
    // it, the text kept here would lack the 25.
    tree.set_restart_handler([&] {
        ++restarts;
        saved_when_restarted = read_file("item_data.save");
    });
    main.back_to_slots();
    EXPECT_EQ(restarts, 0) << "the run is let go only at the end of the frame";
    EXPECT_NE(read_file("item_data.save").find("\"count\":25"), std::string::npos) << read_file("item_data.save");
    tree.step(1.0 / 60.0);
    EXPECT_EQ(restarts, 1);
    EXPECT_NE(saved_when_restarted.find("\"count\":25"), std::string::npos);
}

}  // namespace
}  // namespace orvik
