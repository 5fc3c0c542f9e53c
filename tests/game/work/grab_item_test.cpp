/*
 * Runs the shipped pile component in a real scene tree and checks how its pieces move into the
 * player's stock. GrabWorld writes the scene files, adds the item records, enters a play scene and
 * logs picks and completions through the pile's signals. A test then sets levels, taps or calls
 * the press handler, and steps the tree, since hiding and completion follow on a frame and not on
 * the pick itself. Anything the pile reads on entry, such as its seed or a stored heap, has to be
 * in place before the scene becomes current. Tables build a new world per row, so that stock, log
 * and counters start from zero.
 */
#include "game/work/grab_item.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio_player.hpp"
#include "engine/json.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/state/count_math.hpp"
#include "game/work/auto_click_rules.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// Reads a file of the source tree whole, so the tests run on the component as it ships and not on
// a copy. A file that can't be opened gives an empty string here; the failure shows up later, when
// the scene is loaded.
std::string source_file(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORVIK_SOURCE_DIR) / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A game with wood, the auto-click level and its switch, and the shipped pile component in the
// content folder. Play scenes place the pile under a 2-D bed part at the centre of the screen.
struct GrabWorld : testing::GameWorld {
    // The switch starts at 1 but the level at 0, so a world makes no auto picks until a test calls
    // set_auto_click(). The files have to be written before enter() asks the loader for them.
    GrabWorld() {
        temp.write("content/scenes/components/grab_item.json", source_file("content/scenes/components/grab_item.json"));
        // An empty file will do: the tests look at the stream's name and its play count, not at
        // any audio.
        temp.write("content/sounds/pick.ogg", "");
        wood = &add_item("drewno", 0);
        wood->texture = "images/items/drewno.png";
        level = &add_item("autoklik", 0);
        on = &add_item("autoklik_wlacz_wylacz", 1);
    }

    // Enters a play scene holding the component pile with these settings (a JSON object).
    GrabItem& enter(const std::string& settings, std::optional<uint64_t> seed = {}) {
        // The loader reads each file once, so every scene gets its own file.
        const std::string file = "scenes/pile_" + std::to_string(scenes++) + ".json";
        // The settings are spliced in as raw text, so they must be a complete JSON object. The
        // node names matter too: log messages are compared with the path /root/Play/Bed/Pile.
        temp.write("content/" + file, R"({"type": "Node2D", "name": "Play", "children": [
            {"type": "Node2D", "name": "Bed", "children": [
              {"instance": "scenes/components/grab_item.json", "name": "Pile", "settings": )" +
                                          settings + "}]}]}");
        std::unique_ptr<Node> scene = loader.instantiate(file);
        // A log line that starts with "Scene: " counts as a complaint about the scene file and
        // fails the test. This catches a misspelt setting that would otherwise leave the pile at
        // its defaults.
        for (const std::string& line : log.lines()) EXPECT_NE(line.rfind("Scene: ", 0), 0u) << line;
        // The pile is fetched while the scene is still outside the tree. The size is drawn on
        // entry, so a seed set after set_current_scene() would come too late, and signals sent
        // during entry would be missed. Moving the unique_ptr leaves the node where it is, so the
        // reference still holds afterwards.
        GrabItem& pile = *scene->get_node_as<GrabItem>("Bed/Pile");
        if (seed) pile.set_fixed_seed(*seed);
        pile.uzyte.connect([this] { picks.push_back(tree.time()); });
        pile.ukonczone.connect([this] { ++completions; });
        tree.set_current_scene(std::move(scene));
        return pile;
    }

    // A finger on the pile and off again, as the player taps.
    void tap() {
        // The origin is the centre of the screen, where the pile lies. No frame passes between
        // press and release, so several taps in a row all fall within one frame.
        tree.input({InputEvent::Type::PointerDown, {0.0, 0.0}});
        tree.input({InputEvent::Type::PointerUp, {0.0, 0.0}});
    }
    // Both values are plain item counts: the level is the number of "autoklik" owned, and the
    // switch is on at 1 and off at 0.
    void set_auto_click(int64_t at_level, int64_t switch_on) {
        level->set_count(at_level);
        on->set_count(switch_on);
    }
    CanvasItem& bed() const { return *tree.current_scene()->get_node_as<CanvasItem>("Bed"); }
    std::string text_of(const GrabItem& pile, const std::string& part) const {
        return pile.get_node_as<Label>(part)->text();
    }

    ItemData* wood = nullptr;
    ItemData* level = nullptr;
    ItemData* on = nullptr;
    std::vector<double> picks;  // tree time of each pick
    // Runs on over all scenes entered in this world, as picks does; a second enter() doesn't reset
    // it.
    int completions = 0;
    int scenes = 0;
};

// Inheriting the world gives each test its own game, while GrabWorld can still be built by itself
// inside loops.
class GrabItemTest : public ::testing::Test, public GrabWorld {};

TEST_F(GrabItemTest, TapsMovePiecesUntilThePileHidesOnce) {
    GrabItem& pile = enter(R"({"id": "drewno", "count": 3})");
    tree.step(1.0 / 60.0);
    EXPECT_EQ(pile.get_node_as<Sprite>("Image")->texture(), "images/items/drewno.png");
    EXPECT_EQ(text_of(pile, "Counter/Label"), "3");
    EXPECT_EQ(text_of(pile, "Posiadane/Label"), "0");

    // One tap moves one piece: the stock goes from 0 to 1 and the pile from 3 to 2.
    tap();
    tree.step(1.0 / 60.0);
    EXPECT_EQ(wood->count(), 1);
    EXPECT_EQ(pile.count, 2);
    EXPECT_EQ(text_of(pile, "Counter/Label"), "2");
    EXPECT_EQ(text_of(pile, "Posiadane/Label"), "1");
    auto& sound = *pile.get_node_as<AudioPlayer>("GrabSound");
    EXPECT_EQ(sound.stream, "sounds/pick.ogg");
    EXPECT_EQ(sound.play_count(), 1);

    // Muting affects the sound alone. The second tap still takes a piece, which is why three picks
    // end up with two sounds.
    manager.sound_enabled = false;
    tap();
    EXPECT_EQ(sound.play_count(), 1) << "no sound while sounds are off";
    manager.sound_enabled = true;
    tap();
    EXPECT_EQ(pile.count, 0);
    EXPECT_TRUE(pile.visible()) << "the pile hides on its next frame";
    EXPECT_EQ(completions, 0);

    tree.step(1.0 / 60.0);
    EXPECT_FALSE(pile.visible());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(picks.size(), 3u);

    // A hidden, empty pile takes no taps, makes no sound and completes only once.
    pile._on_GrabWrench_pressed();
    // The press handler is called directly as well as through input, so the refusal must sit in
    // the handler and not just in the hit test of a hidden node.
    tap();
    tree.step(1.0);
    EXPECT_EQ(wood->count(), 3);
    EXPECT_EQ(sound.play_count(), 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(GrabItemTest, APileEmptiedByTheAutoClickShowsItsEmptyCountForAFrameAndThenHides) {
    // Two pieces, one taken by hand, leave exactly one for the auto click. The loop stops on the
    // frame that takes it, and the 60 frames are just an upper bound so that a pile that never
    // empties fails instead of hanging.
    set_auto_click(5, 1);
    GrabItem& pile = enter(R"({"id": "drewno", "max_count": 2, "rand_disabled": true})");
    tap();
    for (int frame = 0; frame < 60 && pile.count > 0; ++frame) tree.step(1.0 / 60.0);
    ASSERT_EQ(pile.count, 0);
    EXPECT_TRUE(pile.visible()) << "the frame of the last auto pick";
    EXPECT_EQ(text_of(pile, "Counter/Label"), "0");
    EXPECT_EQ(completions, 0);

    tree.step(1.0 / 60.0);
    EXPECT_FALSE(pile.visible());
    EXPECT_EQ(completions, 1);
}

TEST_F(GrabItemTest, EdgePilesTable) {
    struct Case {
        const char* name;
        const char* settings;
        int64_t wood_max;
        int taps;
        int64_t wood_after;
        size_t picks;
        bool hidden_after;
    };
    // In the full stock row the limit is 1: the first tap brings the wood to 1, the second adds
    // nothing, yet both count as picks and the pile empties. A full stock must not leave a pile
    // that can't be cleared away.
    const Case cases[] = {
        {"empty from the start hides on its first frame", R"({"id": "drewno", "count": 0})", 0, 0, 0, 0, true},
        {"a full stock still empties the pile", R"({"id": "drewno", "count": 2})", 1, 2, 1, 2, true},
        {"a missing record ignores taps and never hides", R"({"id": "nic", "count": 1})", 0, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrabWorld world;
        world.wood->max_count = c.wood_max;
        GrabItem& pile = world.enter(c.settings);
        for (int i = 0; i < c.taps; ++i) world.tap();
        world.tree.step(1.0 / 60.0);
        EXPECT_EQ(world.wood->count(), c.wood_after);
        EXPECT_EQ(pile.visible(), !c.hidden_after);
        // Hiding and completion go together: a pile that hides has completed once, and one that
        // stays has not completed.
        EXPECT_EQ(world.completions, c.hidden_after ? 1 : 0);
        EXPECT_EQ(world.picks.size(), c.picks);
    }
    // The missing record again, now for what the player and the log get: a message naming the id,
    // and an owned label left blank instead of showing 0.
    GrabWorld world;
    GrabItem& missing = world.enter(R"({"id": "nic", "count": 1})");
    world.tree.step(1.0 / 60.0);
    EXPECT_TRUE(world.log.contains("GrabItem /root/Play/Bed/Pile: no item record \"nic\""));
    EXPECT_EQ(world.text_of(missing, "Posiadane/Label"), "");
}

TEST_F(GrabItemTest, RandomPileIsEmptiedByAutoClickAtEachLevelAfterTheFirstHandPick) {
    for (int64_t lvl = 1; lvl <= 5; ++lvl) {
        SCOPED_TRACE("level " + std::to_string(lvl));
        // The expected interval comes from the rules themselves, so retuning a level doesn't break
        // this test. value() throws if a level from 1 to 5 has no interval.
        const double interval = auto_click_interval(AutoClickJob::grab_pile, {.level = lvl}).value();
        GrabWorld world;
        world.set_auto_click(lvl, 1);
        GrabItem& pile = world.enter(R"({"id": "drewno", "max_count": 5, "rand_disabled": true})");
        ASSERT_EQ(pile.count, 5);

        // Two idle seconds with the auto click on must take nothing: it waits while the pile still
        // has its full drawn size.
        world.step_seconds(2.0);
        EXPECT_EQ(pile.count, 5) << "the first piece of a random pile is taken by hand";
        world.tap();
        const double hand = world.tree.time();
        // Of 5 pieces one went by hand, so four intervals are needed. The extra 0.05 s leaves room
        // for the frame on which the empty pile hides.
        world.step_seconds(interval * 4 + 0.05);
        EXPECT_EQ(pile.count, 0);
        EXPECT_EQ(world.wood->count(), 5);
        ASSERT_EQ(world.picks.size(), 5u);
        // The first auto pick is bounded only from above, as it may come sooner than a full
        // interval after the tap. From then on the gaps must match the interval.
        EXPECT_LE(world.picks[1] - hand, interval + 1e-9);
        for (size_t i = 2; i < world.picks.size(); ++i)
            EXPECT_NEAR(world.picks[i] - world.picks[i - 1], interval, 1e-9);
        EXPECT_FALSE(pile.visible());
        EXPECT_EQ(world.completions, 1);
    }
}

TEST_F(GrabItemTest, OnlyHandPicksWithoutAMatchingAutoClick) {
    struct Case {
        const char* name;
        const char* settings;
        int64_t level;
        int64_t switch_on;
    };
    // Each row starts with 4 pieces. The first has no max_count and so no random size, and even
    // level 5 leaves it alone; the others break one condition each: the switch, or a level outside
    // 1 to 5.
    const Case cases[] = {
        {"a pile that is not random", R"({"id": "drewno", "count": 4})", 5, 1},
        {"the switch off", R"({"id": "drewno", "max_count": 4, "rand_disabled": true})", 3, 0},
        {"level 0", R"({"id": "drewno", "max_count": 4, "rand_disabled": true})", 0, 1},
        {"a level above 5", R"({"id": "drewno", "max_count": 4, "rand_disabled": true})", 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrabWorld world;
        world.set_auto_click(c.level, c.switch_on);
        GrabItem& pile = world.enter(c.settings);
        world.tap();
        // Three seconds after the hand pick the pile still holds 3, so the last three taps are
        // what empties it.
        world.step_seconds(3.0);
        EXPECT_EQ(pile.count, 3);
        world.tap();
        world.tap();
        world.tap();
        world.tree.step(1.0 / 60.0);
        EXPECT_FALSE(pile.visible());
        EXPECT_EQ(world.wood->count(), 4);
    }
}

TEST_F(GrabItemTest, APileUnderAHiddenPartIgnoresTapsAndAutoPicks) {
    set_auto_click(5, 1);
    GrabItem& pile = enter(R"({"id": "drewno", "max_count": 5, "rand_disabled": true})");
    // Hiding the parent is enough to stop the pile, even when the handler is called directly and
    // passes by the input system.
    bed().hide();
    tap();
    pile._on_GrabWrench_pressed();
    EXPECT_EQ(pile.count, 5);

    bed().show();
    tap();
    EXPECT_EQ(pile.count, 4);
    // The hand pick has already released the auto click, so here it is the hidden parent alone
    // that holds it back.
    bed().hide();
    step_seconds(1.0);
    EXPECT_EQ(pile.count, 4);
    // visible() is the pile's own flag and stays true under a hidden parent, so it can't be used
    // to ask whether the player sees the pile.
    EXPECT_TRUE(pile.visible());

    bed().show();
    step_seconds(1.0);
    EXPECT_EQ(pile.count, 0);
    EXPECT_FALSE(pile.visible());
    EXPECT_EQ(wood->count(), 5);
}

TEST_F(GrabItemTest, SizeDrawWithFixedSeeds) {
    // The parent is the "Bed" node, which is already in the tree, so each pile added to it below
    // initialises at once.
    Node& scene = *enter(R"({"id": "drewno"})").parent();
    // Six slots cover sizes 0 to 5, so a wrongly drawn 5 fails its check without writing past the
    // end.
    std::vector<int> seen(6, 0);
    for (uint64_t seed = 0; seed < 200; ++seed) {
        auto made = std::make_unique<GrabItem>();
        made->id = "drewno";
        made->count = 2;
        made->max_count = 5;
        // The seed has to be set before add_child(), because the draw happens as the node enters
        // the tree.
        made->set_fixed_seed(seed);
        const GrabItem& pile = scene.add_child(std::move(made));
        EXPECT_GE(pile.rand_value(), 1);
        EXPECT_LE(pile.rand_value(), 4) << "5 comes only from a draw of exactly 5";
        EXPECT_EQ(pile.count, pile.rand_value());
        EXPECT_EQ(pile.count_to_reset(), 2) << "taken before the draw";
        ++seen[static_cast<size_t>(pile.rand_value())];
    }
    // 200 seeds over four sizes make about 50 each; more than 20 is a loose floor that still
    // catches a size that hardly comes up.
    for (int size = 1; size <= 4; ++size) EXPECT_GT(seen[static_cast<size_t>(size)], 20) << size;

    GrabWorld same_seed;
    // The size is copied as a number because the second enter() replaces the scene that holds the
    // first pile.
    const int64_t first = same_seed.enter(R"({"id": "drewno", "max_count": 5})", 7).rand_value();
    EXPECT_EQ(same_seed.enter(R"({"id": "drewno", "max_count": 5})", 7).rand_value(), first);

    GrabWorld disabled;
    GrabItem& full = disabled.enter(R"({"id": "drewno", "max_count": 5, "rand_disabled": true})");
    EXPECT_EQ(full.rand_value(), 5);
    EXPECT_EQ(full.count, 5);

    GrabWorld plain;
    GrabItem& fixed = plain.enter(R"({"id": "drewno", "count": 3})");
    // Without max_count there is no draw: rand_value() stays 0 and the scene's count is kept.
    EXPECT_EQ(fixed.rand_value(), 0);
    EXPECT_EQ(fixed.count, 3);
}

TEST_F(GrabItemTest, RestartRefillsToTheCountAtInitialisationAndAutoPicksResumeAtOnce) {
    set_auto_click(3, 1);
    // Seed 4 draws 4 of up to 6.
    GrabItem& pile = enter(R"({"id": "drewno", "count": 3, "max_count": 6})", 4);
    ASSERT_EQ(pile.rand_value(), 4);
    // One piece by hand and three by the auto click empty the drawn 4, which makes the stock 4.
    tap();
    step_seconds(1.2);
    ASSERT_FALSE(pile.visible());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(wood->count(), 4);

    pile.restart();
    EXPECT_TRUE(pile.visible());
    EXPECT_EQ(pile.count, 3) << "not the drawn size and not a new draw";
    EXPECT_EQ(pile.rand_value(), 4);
    // The refilled 3 go without a tap, and the stock rises from 4 to 7.
    step_seconds(1.0);
    EXPECT_EQ(pile.count, 0) << "3 differs from the drawn 4, so no hand pick is needed";
    EXPECT_FALSE(pile.visible());
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(wood->count(), 7);

    // A second restart works the same; with the switch off only hands empty it.
    on->set_count(0);
    pile.restart();
    step_seconds(1.0);
    EXPECT_EQ(pile.count, 3);
}

TEST_F(GrabItemTest, APileWithASaveIdIsFoundAsItWasLeftAndGrowsBackOnlyOnceEmptied) {
    const std::string settings = R"({"id": "drewno", "max_count": 6, "save_id": "las_1"})";
    // Seed 4 draws 4 of up to 6, seed 9 another size.
    ASSERT_EQ(enter(settings, 4).count, 4);
    // Leaves 3 of the 4 drawn. The auto-click level is 0 in this test, so the waits take no
    // pieces.
    tap();
    step_seconds(1.0);

    GrabItem& again = enter(settings, 9);
    EXPECT_EQ(again.count, 3) << "what was left, not a new draw";
    // The drawn size is stored beside what is left, so the pile comes back as 3 of 4 even though
    // seed 9 would draw another size.
    EXPECT_EQ(again.rand_value(), 4);
    step_seconds(1.0);
    for (int i = 0; i < 3; ++i) tap();
    step_seconds(1.0);
    ASSERT_FALSE(again.visible());
    EXPECT_EQ(wood->count(), 4);

    // Nothing is left of the stored heap, so this entry draws again and seed 4 gives 4.
    GrabItem& grown = enter(settings, 4);
    EXPECT_TRUE(grown.visible());
    EXPECT_EQ(grown.count, 4) << "an emptied pile has grown back with a new draw";
}

TEST_F(GrabItemTest, AnEmptiedPileWithARegrowthCountsDownInSightAndGrowsBackWhereItLies) {
    const std::string settings = R"({"id": "drewno", "max_count": 6, "save_id": "las_1", "regrow_seconds": 30})";
    GrabItem& pile = enter(settings, 4);  // seed 4 draws 4
    step_seconds(0.1);
    for (int i = 0; i < 4; ++i) tap();
    step_seconds(0.1);
    EXPECT_TRUE(pile.visible()) << "a pile that grows back stays in sight";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(pile.get_node_as<CanvasItem>("Counter")->visible());
    EXPECT_LT(pile.get_node_as<Sprite>("Image")->modulate().a, 1.0);
    ASSERT_TRUE(pile.get_node_as<CanvasItem>("Regrow")->visible());
    // About 29.9 s remain and the label says 00:30, so the countdown rounds up; further down,
    // about 0.9 s shows as 00:01. The player never reads 00:00 over a bare pile.
    EXPECT_EQ(text_of(pile, "Regrow/Label"), "PILE_GROWS_BACK\n00:30");

    step_seconds(29.0);
    EXPECT_EQ(text_of(pile, "Regrow/Label"), "PILE_GROWS_BACK\n00:01");
    tap();
    EXPECT_EQ(wood->count(), 4) << "the bare pile gives nothing";

    step_seconds(1.0);
    EXPECT_EQ(pile.count, 4) << "a new heap, drawn as on a new visit";
    EXPECT_FALSE(pile.get_node_as<CanvasItem>("Regrow")->visible());
    EXPECT_TRUE(pile.get_node_as<CanvasItem>("Counter")->visible());
    EXPECT_EQ(pile.get_node_as<Sprite>("Image")->modulate(), Color{});
    // Growing back is not a completion; the count stays at the one from emptying the pile.
    EXPECT_EQ(completions, 1);

    // The grown heap is the one kept in the slot: picked at, it is found as it was left.
    tap();
    EXPECT_EQ(enter(settings, 9).count, 3);
}

TEST_F(GrabItemTest, ADamagedStoredPileIsReportedAndANewOneLiesThere) {
    // The rows are a text instead of a number, a negative count, and more left than the size
    // allows. Each must be dropped whole in favour of a new draw, which seed 4 makes 4.
    for (const char* stored :
         {R"({"left": "two", "size": 4})", R"({"left": -1, "size": 4})", R"({"left": 5, "size": 4})"}) {
        SCOPED_TRACE(stored);
        // The heap is stored under the class name and the save id, and must be there before
        // enter(), as the pile looks it up on entry.
        data_manager.add_temp_data("GrabItem", "las_1", parse_json(stored)->as_dictionary());
        EXPECT_EQ(enter(R"({"id": "drewno", "max_count": 6, "save_id": "las_1"})", 4).count, 4);
        EXPECT_TRUE(
            log.contains("GrabItem /root/Play/Bed/Pile: stored heap of \"las_1\" is not a count within its size; a new "
                         "heap lies there"));
    }
}

TEST_F(GrabItemTest, AnOutsizedStoredPileIsHeldWithinTheRangeOfCounts) {
    // Here left equals size, so the heap counts as sound and is kept, but both numbers are cut to
    // the limit. 1e308 is far beyond int64_t, and converting it directly would be undefined
    // behaviour in C++.
    for (const char* stored :
         {R"({"left": 9223372036854775807, "size": 9223372036854775807})", R"({"left": 1e308, "size": 1e308})"}) {
        SCOPED_TRACE(stored);
        data_manager.add_temp_data("GrabItem", "las_1", parse_json(stored)->as_dictionary());
        GrabItem& pile = enter(R"({"id": "drewno", "max_count": 6, "save_id": "las_1"})", 4);
        EXPECT_EQ(pile.count, count_math::limit);
        EXPECT_EQ(pile.rand_value(), count_math::limit);
    }
}

TEST_F(GrabItemTest, InitialisationOnRequest) {
    set_auto_click(5, 1);
    GrabItem& pile = enter(R"({"id": "drewno", "count": 2, "max_count": 4, "rand_disabled": true,
                                "inicjalizuj_automatycznie": false})");
    EXPECT_FALSE(pile.zainicjalizowane());
    // Before inicjalizuj() even restart() has no effect, and the auto click at level 5 takes
    // nothing.
    pile.restart();
    tap();
    step_seconds(1.0);
    EXPECT_EQ(pile.count, 2) << "an uninitialised pile keeps its count and takes no picks";
    EXPECT_TRUE(pile.visible());
    EXPECT_EQ(wood->count(), 0);

    pile.inicjalizuj();
    EXPECT_TRUE(pile.zainicjalizowane());
    // The scene's count of 2 is kept for restart() before the pile is raised to its max_count of
    // 4.
    EXPECT_EQ(pile.count_to_reset(), 2);
    EXPECT_EQ(pile.count, 4);
    // A larger max_count would show if the second call set the size again; the count staying at 4
    // proves that it doesn't.
    pile.max_count = 6;
    pile.inicjalizuj();
    EXPECT_EQ(pile.count, 4) << "once per pile";
    tap();
    step_seconds(1.0);
    EXPECT_EQ(wood->count(), 4);
    EXPECT_FALSE(pile.visible());
}

}  // namespace
}  // namespace orvik
