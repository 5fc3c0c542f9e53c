/*
 * Plays the shipped deposit component, which takes bricks from the player's stock until its need
 * is met. DepositWorld writes the scene and the component, adds the brick record and enters the
 * scene; tests tap and look at the stock, the labels, the finish sound and the surrounding stage.
 * A filling tap completes and hides the deposit at once, while label texts are read after a frame.
 * Entering the scene again stands for the player coming back, and each entry makes a new deposit
 * node.
 */
#include "game/work/put_item.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

#include "engine/audio_player.hpp"
#include "engine/json.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/work/stage_completion.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// A game with bricks and a play scene holding the shipped deposit component, under a 2-D part,
// at the centre of the screen.
struct DepositWorld : testing::GameWorld {
    // The settings are pasted in as raw JSON and must form a whole object. Files and the brick
    // record come first, because enter() at the end loads the scene that uses them.
    explicit DepositWorld(const std::string& settings, int64_t owned) {
        std::ifstream in(std::filesystem::path(ORVIK_SOURCE_DIR) / "content/scenes/components/put_item.json");
        std::stringstream component;
        component << in.rdbuf();
        temp.write("content/scenes/components/put_item.json", component.str());
        temp.write("content/sounds/build.ogg", "");
        temp.write("content/sounds/chime.ogg", "");
        temp.write("content/scenes/play.json", R"({"type": "Node2D", "name": "Play", "children": [
            {"type": "Node2D", "name": "Wall", "children": [
              {"instance": "scenes/components/put_item.json", "name": "Deposit", "settings": )" +
                                                   settings + "}]}]}");
        bricks = &add_item("cegla", owned);
        bricks->texture = "images/items/brick.png";
        enter();
    }

    // The player walks into the play scene (again).
    void enter() {
        // Leaves any earlier deposit behind, so tests must read the deposit pointer again after
        // each call and not hold on to an old reference.
        tree.set_current_scene(loader.instantiate("scenes/play.json"));
        // A line beginning with "Scene: " is a complaint about the scene file, so a bad setting
        // fails here and not as a puzzling count later on.
        for (const std::string& line : log.lines()) EXPECT_NE(line.rfind("Scene: ", 0), 0u) << line;
        deposit = tree.current_scene()->get_node_as<PutItem>("Wall/Deposit");
    }

    void tap() {
        // Press and release at the centre of the screen, where the deposit stands, with no frame
        // in between.
        tree.input({InputEvent::Type::PointerDown, {0.0, 0.0}});
        tree.input({InputEvent::Type::PointerUp, {0.0, 0.0}});
    }
    std::string text_of(const std::string& part) const { return deposit->get_node_as<Label>(part)->text(); }

    ItemData* bricks = nullptr;
    PutItem* deposit = nullptr;
};

TEST(PutItemTest, FillsPieceByPieceThenHidesComplete) {
    DepositWorld world(R"({"id": "cegla", "need": 5})", 7);
    PutItem& deposit = *world.deposit;
    world.tree.step(1.0 / 60.0);
    EXPECT_EQ(deposit.get_node_as<Sprite>("Image")->texture(), "images/items/brick.png");
    EXPECT_EQ(world.text_of("Need/Label"), "0/5");
    EXPECT_EQ(world.text_of("Counter/Label"), "7");

    // Four of the 7 bricks go in, which gives 4/5 and leaves 3.
    for (int i = 0; i < 4; ++i) world.tap();
    world.tree.step(1.0 / 60.0);
    EXPECT_EQ(world.text_of("Need/Label"), "4/5");
    EXPECT_EQ(world.text_of("Counter/Label"), "3");
    EXPECT_FALSE(deposit.complete);
    EXPECT_TRUE(deposit.visible());

    // The fifth brick completes the deposit without a frame in between. The further tap and the
    // direct call must take nothing, so 7 - 5 = 2 bricks remain.
    world.tap();
    EXPECT_TRUE(deposit.complete);
    EXPECT_FALSE(deposit.visible());
    world.tap();
    deposit._on_PutGallon_pressed();
    world.tree.step(1.0 / 60.0);
    EXPECT_EQ(world.bricks->count(), 2);
    EXPECT_EQ(deposit.count, 5);
    EXPECT_EQ(world.text_of("Need/Label"), "5/5");
}

TEST(PutItemTest, OnlyTheFillingTapSoundsAndOnlyWhileSoundIsOn) {
    DepositWorld world(R"({"id": "cegla", "need": 2})", 5);
    auto& sound = *world.deposit->get_node_as<AudioPlayer>("FinishSound");
    EXPECT_EQ(sound.stream, "sounds/build.ogg") << "the component scene's sound";
    world.tap();
    EXPECT_EQ(sound.play_count(), 0);
    world.tap();
    EXPECT_EQ(sound.play_count(), 1);

    // A finish_sound in the settings replaces the one from the component.
    DepositWorld chosen(R"({"id": "cegla", "need": 1, "finish_sound": "sounds/chime.ogg"})", 5);
    EXPECT_EQ(chosen.deposit->get_node_as<AudioPlayer>("FinishSound")->stream, "sounds/chime.ogg");

    DepositWorld quiet(R"({"id": "cegla", "need": 1})", 5);
    // Sound is a matter of output only: the deposit still fills while it is off.
    quiet.manager.sound_enabled = false;
    quiet.tap();
    EXPECT_TRUE(quiet.deposit->complete);
    EXPECT_EQ(quiet.deposit->get_node_as<AudioPlayer>("FinishSound")->play_count(), 0);
}

TEST(PutItemTest, TapsThatChangeNothing) {
    struct Case {
        const char* name;
        const char* settings;
        int64_t owned;
        bool wall_hidden;
    };
    // The full row starts at 2 of 2 from the scene's own settings and still isn't complete: a tap
    // has to do the filling. With a need of 0 there is nothing to fill, so a tap takes no brick
    // and completes nothing.
    const Case cases[] = {
        {"nothing needed", R"({"id": "cegla", "need": 0})", 3, false},
        {"none owned", R"({"id": "cegla", "need": 2})", 0, false},
        {"already full", R"({"id": "cegla", "count": 2, "need": 2})", 3, false},
        {"under a hidden part", R"({"id": "cegla", "need": 2})", 3, true},
        {"no record", R"({"id": "nic", "need": 2})", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DepositWorld world(c.settings, c.owned);
        world.tree.current_scene()->get_node_as<CanvasItem>("Wall")->set_visible(!c.wall_hidden);
        // Taken before the taps because the rows don't all start at 0.
        const int64_t count = world.deposit->count;
        world.tap();
        world.deposit->_on_PutGallon_pressed();
        world.tree.step(1.0 / 60.0);
        EXPECT_EQ(world.bricks->count(), c.owned);
        EXPECT_EQ(world.deposit->count, count);
        EXPECT_FALSE(world.deposit->complete);
        EXPECT_TRUE(world.deposit->visible());
    }
    // Without a record the log names the id, and the need label stays blank instead of showing
    // 0/2.
    DepositWorld missing(R"({"id": "nic", "need": 2})", 3);
    missing.tree.step(1.0 / 60.0);
    EXPECT_TRUE(missing.log.contains("PutItem /root/Play/Wall/Deposit: no item record \"nic\""));
    EXPECT_EQ(missing.text_of("Need/Label"), "");
}

// A construction stage that counts its completions.
class CountingStage : public Node2D, public CompletableStage {
public:
    CountingStage() : Node2D("Stage") {}
    // Counts calls instead of setting a flag, so that a second completion of the same stage would
    // show.
    void budowanie_ukonczone() override { ++completed; }
    int completed = 0;
};

TEST(PutItemTest, FillingCompletesTheStageItStandsInWhenAsked) {
    for (bool ukoncz_etap : {false, true}) {
        SCOPED_TRACE(ukoncz_etap ? "ukoncz_etap" : "no ukoncz_etap");
        DepositWorld world(
            std::string(R"({"id": "cegla", "need": 2, "ukoncz_etap": )") + (ukoncz_etap ? "true" : "false") + "}", 3);
        auto& stage = world.tree.current_scene()->make_child<CountingStage>();
        // The parent is looked up before the move, since afterwards it would be the stage.
        // remove_child() hands the node itself on to add_child(), so the deposit pointer stays
        // valid.
        Node& wall = *world.deposit->parent();
        stage.add_child(wall.remove_child(*world.deposit));
        // The need is 2 and 3 bricks are owned: the first tap completes nothing, the second fills,
        // and the third has a brick to spare but must not complete the stage again.
        world.tap();
        EXPECT_EQ(stage.completed, 0);
        world.tap();
        world.tap();
        EXPECT_TRUE(world.deposit->complete);
        EXPECT_EQ(stage.completed, ukoncz_etap ? 1 : 0);
    }
}

TEST(PutItemTest, ADepositWithASaveIdIsFoundAsItWasLeftAfterLeavingAndAfterARestart) {
    DepositWorld world(R"({"id": "cegla", "need": 5, "save_id": "mur"})", 7);
    for (int i = 0; i < 3; ++i) world.tap();
    world.enter();
    EXPECT_EQ(world.deposit->count, 3);

    // The order matters: the game is saved before the slot is read back, otherwise the 3 bricks
    // put in would be lost.
    world.stages.save_game();
    world.stages.first_start();  // the next run reads the slot's stage file
    world.enter();
    world.tree.step(0.5);  // the deposit comes up again under the last tap: past its guard
    EXPECT_EQ(world.text_of("Need/Label"), "3/5");
    // 7 - 3 = 4: coming back neither returns the bricks nor takes them a second time.
    EXPECT_EQ(world.bricks->count(), 4);
    world.tap();
    world.tap();
    EXPECT_TRUE(world.deposit->complete);

    // Filled, it is found full and hidden.
    world.enter();
    // No tap is made after this entry, so completeness here comes from the stored count of 5.
    EXPECT_TRUE(world.deposit->complete);
    EXPECT_FALSE(world.deposit->visible());

    // Without a save id every visit starts from the scene's count.
    DepositWorld plain(R"({"id": "cegla", "need": 5})", 7);
    plain.tap();
    plain.enter();
    EXPECT_EQ(plain.deposit->count, 0);
}

TEST(PutItemTest, ADamagedStoredCountKeepsTheScenesCount) {
    // One text and one negative number. The inner quotes belong to the first value, so it arrives
    // as a JSON string.
    for (const char* stored : {R"("three")", "-2"}) {
        SCOPED_TRACE(stored);
        DepositWorld world(R"({"id": "cegla", "count": 1, "need": 5, "save_id": "mur"})", 7);
        // The constructor has already entered the scene once. The damaged value is put in
        // afterwards, and the next enter() is what reads it; the scene's count of 1 must then
        // stand.
        world.data_manager.add_temp_data("PutItem", "mur",
                                         parse_json(std::string(R"({"count":)") + stored + "}")->as_dictionary());
        world.enter();
        EXPECT_EQ(world.deposit->count, 1);
        EXPECT_TRUE(
            world.log.contains("PutItem /root/Play/Wall/Deposit: stored count of \"mur\" is not a whole number from 0; "
                               "kept as the scene has it"));
    }
}

}  // namespace
}  // namespace orvik
