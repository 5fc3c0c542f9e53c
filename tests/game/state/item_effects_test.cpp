/*
 * Exercises the effects that change item counts or send them out: energy regeneration and the fish
 * event clock, which run on timers once the item container is started, the pack grants, and the
 * leaderboard scores. The timer tests put records into a GameWorld, start the container, step time
 * and then read the counts and the log. Tables that need a world build a new one for each case,
 * because timers, counts and once-only log lines would otherwise carry over. The score tests add a
 * leaderboard node whose recording service shows what was submitted.
 */
#include "game/state/item_effects.hpp"

#include <gtest/gtest.h>
#include <map>
#include <optional>

#include "game/state/leaderboard_node.hpp"
#include "tests/doubles/recording_games_service.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

using testing::GameFixture;
using testing::GameWorld;
using Submission = RecordingGamesService::Submission;

// The order matters, since whole logs are compared against it. These are the lines of a save
// outside test mode.
const std::vector<std::string> kSaveLines = {"ItemData: save", "UseData: save", "StageData: save", "PlantData: save"};

// The items a new event sets to 0. The missing-record test also expects its log lines in this
// order, so the list must follow the order in which the container clears them.
const char* const kEventItems[] = {"event_rybny_ryba1", "event_rybny_ryba2", "event_rybny_ryba3", "event_rybny_ryba4",
                                   "event_rybny_ryba5", "event_rybny_ryba6", "nasiona_wedki_1",   "nasiona_wedki_2",
                                   "nasiona_wedki_3",   "czesci_wedki_2",    "czesci_wedki_3"};

// The records the level timers work on; the fish clock is far from its end unless a test says so.
struct EffectRecords {
    // References into the world that was passed in, so the struct must not outlive that world.
    ItemData& energy;
    ItemData& level;
    ItemData& on;
    ItemData& clock;
};

// Braced initialisers are evaluated left to right, so the records join the world in the order
// written here.
EffectRecords add_effect_records(GameWorld& world, int64_t level, int64_t on, int64_t energy, int64_t cap,
                                 int64_t event_time = 1000) {
    return {world.add_item("akcja", energy, cap), world.add_item("autoregeneracja", level),
            world.add_item("autoregeneracja_wlacz_wylacz", on), world.add_item("event_time", event_time)};
}

class ItemEffectsTest : public GameFixture {};

TEST(RegenerationInterval, IsTheLevelsTimerWhileTheSwitchIsOn) {
    struct Case {
        const char* name;
        int64_t level;
        int64_t on;
        bool records;
        std::optional<double> interval;
    };
    // A missing pair of records, a switch of exactly 0 and a level outside 1 to 5 all mean no
    // timer, which is an empty optional and not an interval of 0.
    const Case cases[] = {
        {"level 1", 1, 1, true, 2.0},
        {"level 5", 5, 1, true, 0.1},
        {"switched off", 3, 0, true, std::nullopt},
        {"a switch below 0 is on", 2, -1, true, 1.5},
        {"level 0", 0, 1, true, std::nullopt},
        {"a level past the last timer", 6, 1, true, std::nullopt},
        {"no records", 1, 1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemData level;
        ItemData on;
        level.set_count(c.level);
        on.set_count(c.on);
        EXPECT_EQ(ItemEffects::regeneration_interval(c.records ? &level : nullptr, c.records ? &on : nullptr),
                  c.interval);
    }
}

TEST_F(ItemEffectsTest, EnergyRegeneratesAtTheRateOfItsLevelOnlyWhileSwitchedOn) {
    struct Case {
        int64_t level;
        int64_t on;
        int64_t after_ten_seconds;
    };
    // Points are whole ticks of the level's interval: level 2 ticks each 1.5 s, so ten seconds
    // hold 6 ticks with 1 s left over, and level 5 at 0.1 s gives 100.
    const Case cases[] = {
        {1, 1, 5}, {2, 1, 6}, {3, 1, 10}, {4, 1, 20}, {5, 1, 100}, {5, 7, 100},  // any non-zero switch is on
        {0, 1, 0}, {6, 1, 0}, {5, 0, 0},  {3, 0, 0},
    };
    for (const Case& c : cases) {
        GameWorld run;
        EffectRecords records = add_effect_records(run, c.level, c.on, 0, 1000);
        run.items.first_start();
        run.step_seconds(10.0);
        EXPECT_EQ(records.energy.count(), c.after_ten_seconds) << "level " << c.level << " switch " << c.on;
        // Levels 0 and 6 simply add nothing; an unusable level is not reported.
        EXPECT_TRUE(run.log.lines().empty()) << "level " << c.level;
    }
}

TEST_F(ItemEffectsTest, TheWaitForTheNextPointIsTheRunningLevelTimersOnly) {
    struct Case {
        int64_t level;
        int64_t on;
        double stepped;
        std::optional<double> expected;
    };
    // The wait is the interval less the time since its last tick. At level 1, 2.5 s holds one tick
    // at 2.0 and 0.5 s of the next cycle, which leaves 1.5.
    const Case cases[] = {
        {1, 1, 0.5, 1.5},          {1, 1, 2.5, 1.5},  // the 2 s cycle starts again after each point
        {3, 1, 0.25, 0.75},        {5, 1, 0.05, 0.05},        {0, 1, 0.5, std::nullopt},
        {6, 1, 0.5, std::nullopt}, {2, 0, 0.5, std::nullopt},
    };
    for (const Case& c : cases) {
        GameWorld run;
        add_effect_records(run, c.level, c.on, 0, 1000);
        run.items.first_start();
        run.tree.step(c.stepped);
        const std::optional<double> wait = run.items.seconds_to_next_energy();
        // An assertion that ends the test here keeps the code below from reading an empty expected
        // value.
        ASSERT_EQ(wait.has_value(), c.expected.has_value()) << "level " << c.level << " switch " << c.on;
        if (wait) {
            EXPECT_NEAR(*wait, *c.expected, 1e-9) << "level " << c.level;
        }
    }
}

TEST_F(ItemEffectsTest, NoWaitBeforeTheTimersStartOrWithoutTheRecords) {
    add_item("akcja", 0, 100);
    items.first_start();
    EXPECT_EQ(items.seconds_to_next_energy(), std::nullopt);  // no level records

    // This world has every record the timers need, so only the missing first_start explains the
    // empty result.
    GameWorld unstarted;
    add_effect_records(unstarted, 1, 1, 0, 100);
    EXPECT_EQ(unstarted.items.seconds_to_next_energy(), std::nullopt);
}

// At ten points a second, a start of 50 reaches the cap of 100 after 5 s and a start of 0 after 10
// s. The last ten seconds show that a full count stays put while the timer goes on ticking.
TEST_F(ItemEffectsTest, LevelFiveFillsEnergyUpToItsCapInTenSecondsOfPlay) {
    for (int64_t start : {0, 50}) {
        GameWorld run;
        EffectRecords records = add_effect_records(run, 5, 1, start, 100);
        // No call to first_start is made here: starting a game must get the timers going by
        // itself.
        run.manager.start_game("1");
        run.step_seconds(5.0);
        // The template argument is spelled out because start + 50 is an int64_t and 100 an int,
        // from which std::min cannot deduce one type.
        EXPECT_EQ(records.energy.count(), std::min<int64_t>(start + 50, 100)) << start;
        run.step_seconds(5.0);
        EXPECT_EQ(records.energy.count(), 100) << start;
        run.step_seconds(10.0);
        EXPECT_EQ(records.energy.count(), 100) << start;
    }
}

// Level 3 gives a point a second, so 4 s must give 4. Were the second first_start to add another
// set of timers, the count would be 8.
TEST_F(ItemEffectsTest, TimersRunInTestModeAndStartOnlyOnce) {
    EffectRecords records = add_effect_records(*this, 3, 1, 0, 1000);
    manager.test_mode = true;
    items.first_start();
    items.first_start();
    step_seconds(4.0);
    EXPECT_EQ(records.energy.count(), 4);
}

TEST_F(ItemEffectsTest, ALevelChangeTakesEffectAtTheNextTickOfItsTimer) {
    EffectRecords records = add_effect_records(*this, 3, 1, 0, 1000);
    items.first_start();
    step_seconds(10.0);
    ASSERT_EQ(records.energy.count(), 10);
    records.level.set_count(4);
    step_seconds(0.25);
    EXPECT_EQ(records.energy.count(), 10);
    step_seconds(0.25);
    EXPECT_EQ(records.energy.count(), 11);
    step_seconds(1.5);  // the 1.0 s timer ticks in here too, and adds nothing now
    EXPECT_EQ(records.energy.count(), 14);
}

TEST_F(ItemEffectsTest, TheTickAfterZeroStartsANewEventAndClearsItsItems) {
    EffectRecords records = add_effect_records(*this, 0, 1, 0, 1000, 0);
    // The pointers are kept while more records are added, so this relies on a record staying where
    // it is once made.
    std::vector<ItemData*> event_items;
    for (const char* id : kEventItems) event_items.push_back(&add_item(id, 7));
    // Not one of the event items, so the new event must leave its 7 alone.
    ItemData& kept = add_item("ryba_karp", 7);
    items.first_start();

    // Just short of the first one-second tick, a clock that starts at 0 has not yet set off an
    // event.
    step_seconds(0.99);
    EXPECT_EQ(records.clock.count(), 0);
    EXPECT_EQ(event_items.front()->count(), 7);
    step_seconds(0.01);
    EXPECT_EQ(records.clock.count(), 3600);
    for (const ItemData* item : event_items) EXPECT_EQ(item->count(), 0) << item->id();
    EXPECT_EQ(kept.count(), 7);

    // Set after the reset, this 2 has to survive the ordinary ticks from 3600 down to 3597; only
    // the start of an event clears items.
    event_items.back()->set_count(2);
    step_seconds(3.0);
    EXPECT_EQ(records.clock.count(), 3597);
    EXPECT_EQ(event_items.back()->count(), 2);
}

// One tick per call: the clock shows 1 and 0 for a tick each, and only the tick after 0 starts
// a new event. An event item set after that start is kept until the next one.
TEST_F(ItemEffectsTest, TheEventClockCountsDownThroughOneToZeroBeforeANewEventStarts) {
    // The timers are never started here; fish_event is called by hand, so each row of seen is the
    // state after exactly one tick.
    ItemData& clock = add_item("event_time", 3);
    ItemData& fish = add_item("event_rybny_ryba1", 7);
    ItemData& seed = add_item("nasiona_wedki_3", 4);
    std::vector<std::vector<int64_t>> seen;
    for (int tick = 0; tick < 6; ++tick) {
        // Runs before the fifth call, the first one after the reset. The fish therefore shows 2 in
        // the last two rows, while the seed, not set again, stays at 0.
        if (tick == 4) fish.set_count(2);
        items.fish_event();
        seen.push_back({clock.count(), fish.count(), seed.count()});
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int64_t>>{
                        {2, 7, 4}, {1, 7, 4}, {0, 7, 4}, {3600, 0, 0}, {3599, 2, 0}, {3598, 2, 0}}));
}

// The saved counts have to be in place before the first tick: 42 less 5 ticks is 37. Had the clock
// begun at the record's own 0, a new event would have started and emptied the fish.
TEST_F(ItemEffectsTest, TheEventClockResumesFromTheSavedCount) {
    EffectRecords records = add_effect_records(*this, 0, 1, 0, 1000, 0);
    ItemData& fish = add_item("event_rybny_ryba1", 3);
    write_file("item_data.save", R"({"event_time":{"count":42},"event_rybny_ryba1":{"count":9}})");
    items.first_start();
    step_seconds(5.0);
    EXPECT_EQ(records.clock.count(), 37);
    EXPECT_EQ(fish.count(), 9);
}

// Level 5 looks for the energy record at each 0.1 s tick, yet three seconds leave a single line
// about it. That line comes first because the event clock does not tick until 1 s, when it goes
// from 0 to 3600 and reports the absent event items.
TEST_F(ItemEffectsTest, MissingRecordsAreSkippedAndReportedOncePerRun) {
    add_item("autoregeneracja", 5);
    add_item("autoregeneracja_wlacz_wylacz", 1);
    add_item("event_time", 0);
    ItemData& kept = add_item("nasiona_wedki_1", 4);
    items.first_start();
    step_seconds(3.0);
    std::vector<std::string> expected = {"ItemData: no item record \"akcja\""};
    for (const char* id : kEventItems) {
        if (std::string(id) == "nasiona_wedki_1") continue;
        expected.push_back(std::string("ItemData: no item record \"") + id + "\"");
    }
    EXPECT_EQ(log.lines(), expected);
    // The one event item that exists is still cleared, although the items around it in the list
    // are absent.
    EXPECT_EQ(kept.count(), 0);
    EXPECT_EQ(items.get_item_data("event_time")->count(), 3598);
}

TEST_F(ItemEffectsTest, PacksGrantTheirItemsSaveAtOnceAndThenLogTheirLine) {
    using Grant = void (ItemDataContainer::*)();
    struct Case {
        Grant grant;
        const char* line;
        // Maps each item id to the amount the pack adds, not to the resulting count.
        std::map<std::string, int64_t> items;
    };
    const Case cases[] = {
        {&ItemDataContainer::daj_starter_pack,
         "You get starter_pack",
         {{"brick", 500},
          {"patyk", 200},
          {"muschroom", 300},
          {"kukurydza", 200},
          {"wood_board", 200},
          {"gwozdz", 400},
          {"kominkowe", 200},
          {"nasiona_kukurydzy", 200},
          {"tynk", 100},
          {"beton", 100},
          {"folia_dachowa", 50},
          {"dachowki", 200},
          {"bruk", 100},
          {"dachowka_trapezowa", 200},
          {"punkty_narzedzi", 2000},
          {"zelazo", 50}}},
        {&ItemDataContainer::daj_money_pack_1, "You get money_pack_1", {{"coin", 2000}}},
        {&ItemDataContainer::daj_money_pack_2, "You get money_pack_2", {{"coin", 6000}}},
        {&ItemDataContainer::daj_money_pack_3, "You get money_pack_3", {{"coin", 15000}}},
        {&ItemDataContainer::daj_fish_pack,
         "You get fish_pack",
         {{"power_1", 50}, {"power_2", 50}, {"power_3", 50}, {"power_4", 50}}},
        {&ItemDataContainer::daj_vegetables_points_pack,
         "You get vegetables_points_pack",
         {{"vegetables_points", 4000}}},
    };
    for (const Case& c : cases) {
        GameWorld run;
        // Starting at 1 tells adding from setting: 2000 coins must end as 2001.
        for (const auto& [id, amount] : c.items) run.add_item(id, 1);
        // No pack contains this item, so it must still be 1 after each grant.
        run.add_item("rubin", 1);
        run.manager.start_game("1");
        // Drops whatever start_game logged, so that the comparison below sees the grant's lines
        // alone.
        run.log.clear();

        (run.items.*c.grant)();
        // The save lines stand before the pack's own line, so the message appears only once the
        // grant has been saved.
        std::vector<std::string> expected = kSaveLines;
        expected.push_back(c.line);
        EXPECT_EQ(run.log.lines(), expected);
        for (const auto& [id, amount] : c.items) {
            EXPECT_EQ(run.items.get_item_data(id)->count(), 1 + amount) << c.line << " " << id;
            // The trailing comma closes the number, so 2001 cannot match a longer one such as
            // 20010. It also requires count to be the first member of the saved record, with
            // another after it.
            const std::string member = "\"" + id + "\":{\"count\":" + std::to_string(1 + amount) + ",";
            EXPECT_NE(run.read_file("item_data.save").find(member), std::string::npos) << c.line << " " << id;
        }
        EXPECT_EQ(run.items.get_item_data("rubin")->count(), 1) << c.line;
    }
}

// With 30 held and a cap of 60, the 50 granted ends at 60 and the rest is lost. The absent power_3
// does not stop power_4 from being granted.
TEST_F(ItemEffectsTest, AGrantIsCutAtTheCapAndSkipsAMissingRecord) {
    add_item("power_1", 30, 60);
    add_item("power_2", 0);
    add_item("power_4", 0);
    manager.test_mode = true;
    manager.start_game("1");
    log.clear();
    items.daj_fish_pack();
    EXPECT_EQ(items.get_item_data("power_1")->count(), 60);
    EXPECT_EQ(items.get_item_data("power_2")->count(), 50);
    EXPECT_EQ(items.get_item_data("power_4")->count(), 50);
    // The missing record is reported while items are granted, hence before the save. In test mode
    // only the UseData line remains of the four save lines.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"ItemData: no item record \"power_3\"", "UseData: save", "You get fish_pack"}));
}

// Adds a leaderboard node with a recording service and ids for three items to the usual world.
class ScoreBoard : public GameFixture {
protected:
    ScoreBoard() {
        auto service = std::make_unique<RecordingGamesService>();
        // Taken before the move, which leaves the unique_ptr empty. The pointer does not own the
        // service and is usable only as long as the node keeps it.
        games = service.get();
        manager.make_child<LeaderboardNode>().set_service(std::move(service));
        Dictionary ids;
        ids.set("kukurydza", "board_corn");
        ids.set("coin", "board_coin");
        ids.set("ryba_okon", "board_perch");
        items.set_leaderboard_ids(Variant::new_dictionary(ids));
    }
    RecordingGamesService* games = nullptr;
};

// Neither item has an id in the fixture's dictionary; being without one is normal and is not
// logged.
TEST_F(ScoreBoard, WithoutAnyOfTheIdsNothingIsSubmitted) {
    add_item("akcja", 100);
    add_item("rubin", 4);
    items._send_data_to_score_board();
    EXPECT_TRUE(games->submissions().empty());
    EXPECT_TRUE(log.lines().empty());
}

// The order is that of the added records, not of the id dictionary, which starts with kukurydza.
// The akcja record has no id and is passed over, and a negative count is sent as it is.
TEST_F(ScoreBoard, SubmitsTheCountsInGroupOrder) {
    add_item("ryba_okon", 3);
    add_item("akcja", 100);
    add_item("coin", -20);
    add_item("kukurydza", 7);
    items._send_data_to_score_board();
    EXPECT_EQ(games->submissions(),
              (std::vector<Submission>{{"board_perch", 3}, {"board_coin", -20}, {"board_corn", 7}}));
}

// Bad ids are weeded out when the dictionary is set, before any score is sent, and even for
// cebula, which has no record. Setting a dictionary replaces the previous one: coin had a valid id
// from the fixture, yet is not submitted afterwards.
TEST_F(ScoreBoard, LeaderboardIdsThatAreNotTextsAreDroppedWithALogLine) {
    add_item("coin", 5);
    add_item("kukurydza", 6);
    Dictionary ids;
    ids.set("coin", 12);
    ids.set("kukurydza", "board_corn");
    ids.set("cebula", "");
    items.set_leaderboard_ids(Variant::new_dictionary(ids));
    const std::string dropped = "\" has no leaderboard id; its count is not submitted";
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ItemData: leaderboard_ids: \"coin" + dropped,
                                                     "ItemData: leaderboard_ids: \"cebula" + dropped}));
    items._send_data_to_score_board();
    EXPECT_EQ(games->submissions(), (std::vector<Submission>{{"board_corn", 6}}));
}

// Three requests reach the node, two scores and one show, but the missing service is logged only
// for the first.
TEST_F(ScoreBoard, WithoutAServiceTheNodeDropsScoresAndSaysSoOnce) {
    LeaderboardNode& board = *manager.get_node_as<LeaderboardNode>("GooglePlayGames");
    board.set_service(nullptr);
    add_item("coin", 5);
    items._send_data_to_score_board();
    board.submit_leaderboard("board_coin", 9);
    board.show_all_leaderboards();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"GooglePlayGames: no games service"});
}

TEST_F(ScoreBoard, TheNodeHandsRequestsToItsService) {
    // Finds the node starting from the item container, where the test above looks it up by name
    // from the manager.
    LeaderboardNode& board = *LeaderboardNode::of(items);
    board.submit_leaderboard("board_coin", 9);
    board.show_all_leaderboards();
    EXPECT_EQ(games->submissions(), (std::vector<Submission>{{"board_coin", 9}}));
    EXPECT_EQ(games->shows(), 1);
}

}  // namespace
}  // namespace orvik
