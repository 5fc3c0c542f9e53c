/*
 * Works a drop station through its cycle: the button bar is tapped until UseView gives way to
 * GrabView, and a press on Grab has the drop menu grant the station's table. Whether a reward
 * waits is kept in temp data under the station's id, and the tests read it back as text beside the
 * views and item counts. StationWorld supplies the scene and these helpers. Most tests inherit it
 * through the fixture, while the restart test builds two worlds linked only by a copied save file.
 */
#include "game/rewards/get_drop.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/work/button_bar.hpp"
#include "tests/game/rewards/drop_menus_fixture.hpp"

namespace orvik {
namespace {

// A forest scene with a drop station in front of the drop menu.
class StationWorld : public testing::DropWorld {
public:
    // The configure callback runs after the default ids are set and before add_child, so a test
    // can replace any of them while the station is still outside the tree. The drop menu is added
    // on the first call only, and later stations in the same world share it.
    GetDrop& place_station(const std::function<void(GetDrop&)>& configure = {}) {
        auto station = instance<GetDrop>("scenes/components/get_drop.json");
        station->id = "stacja_las";
        station->drop_id = "skrzynka";
        station->texture = "images/items/drewno.png";
        station->drop_event_id = "drop_las";
        if (configure) configure(*station);
        GetDrop& placed = play.add_child(std::move(station));
        if (!menu_) menu_ = &add_menu();
        return placed;
    }

    // A whole run of the bar at auto-click level 0: the press that starts it and one per tick.
    void work(const GetDrop& station) {
        // The tap count follows the bar's own max_time, so it fits whatever work time a test
        // configured: a max_time of 2 gives four taps.
        auto& bar = part<ButtonBar>(station, "UseView/ButtonBarShort");
        for (int i = 0; i < bar.max_time + 2; ++i) tap(part<BaseButton>(bar, "Button"));
        step_seconds(0.2);
    }

    // Each call also checks that exactly one of the two views is visible. A failure there is
    // recorded without ending the test, and the result is still GrabView's state.
    static bool shows_grab_view(const GetDrop& station) {
        EXPECT_NE(part(station, "UseView").visible(), part(station, "GrabView").visible());
        return part(station, "GrabView").visible();
    }

    // Gives the stored entry as JSON text, so a test can compare the whole entry, such as
    // {"grab":true}, and would notice an extra key.
    std::string stored(const std::string& id = "stacja_las") const {
        return Variant(data_manager.get_temp_data(GetDrop::temp_type, id)).to_text();
    }

    // Valid only after place_station has run once, because menu_ is null until then.
    DropItemMenu& menu() const { return *menu_; }

private:
    DropItemMenu* menu_ = nullptr;
};

class GetDropTest : public ::testing::Test, public StationWorld {};

TEST_F(GetDropTest, WorkThenGrabGrantsTheTableAtOnceAndTheStationStartsAgain) {
    GetDrop& station = place_station([](GetDrop& s) { s.max_work_time = 2; });
    int finished = 0;
    station.finish.connect(station, [&] { ++finished; });
    auto& bar = part<ButtonBar>(station, "UseView/ButtonBarShort");
    // The station hands its max_work_time on to the bar, which is why it has to be set before the
    // station enters the scene.
    EXPECT_EQ(bar.max_time, 2);
    EXPECT_EQ(part<Label>(bar, "ButtonGreen/Label").text(), "Search");
    EXPECT_EQ(part<Sprite>(station, "UseView/DropIcon").texture(), "images/items/drewno.png");
    EXPECT_FALSE(shows_grab_view(station));

    work(station);
    EXPECT_TRUE(shows_grab_view(station));
    EXPECT_EQ(stored(), R"({"grab":true})");
    EXPECT_EQ(wood.count(), 0);

    tap(part<BaseButton>(station, "GrabView/Grab"));
    EXPECT_TRUE(menu().visible());
    // The table is already in the item counts while the menu is still open, so the menu only shows
    // what was given.
    EXPECT_FALSE(menu().grant_pending());
    EXPECT_EQ(wood.count(), 2);
    EXPECT_EQ(stone.count(), 1);
    EXPECT_EQ(stored(), R"({"grab":false})");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(shows_grab_view(station));
    // The log is not cleared in this test, so the count of one covers the work phase and the grab
    // together.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "send event: drop_las"), 1);

    // Nothing waits now: a grab from elsewhere gives nothing.
    station._on_Grab_pressed();
    EXPECT_EQ(wood.count(), 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(GetDropTest, AWaitingRewardStillWaitsAfterARestart) {
    testing::GameWorld saved;
    {
        // The inner scope destroys the first world before the second one exists, so nothing held
        // in memory can carry the reward over. The save file is copied into a third world while
        // the first is still alive.
        StationWorld first;
        first.stages.first_start();
        first.work(first.place_station());
        first.stages.save_game();
        saved.write_file("dane_etapy.save", first.read_file("dane_etapy.save"));
    }
    StationWorld second;
    // The order matters: the file is put in place before first_start, and the station is placed
    // after it, so the stored entry is there when the station looks for its id.
    second.write_file("dane_etapy.save", saved.read_file("dane_etapy.save"));
    second.stages.first_start();
    GetDrop& station = second.place_station();
    EXPECT_TRUE(station.waiting());
    EXPECT_TRUE(shows_grab_view(station));
    second.tap(part<BaseButton>(station, "GrabView/Grab"));
    EXPECT_EQ(second.wood.count(), 2);
}

// Only the boolean true counts. The text "yes" is reported and taken as not waiting, while a
// missing entry and a stored false pass without a log line.
TEST_F(GetDropTest, OnlyAStoredTrueMakesAStationWait) {
    struct Case {
        const char* id;
        Variant grab;  // null: no entry
        bool waits;
        const char* line;
    };
    const Case cases[] = {
        {"bez_wpisu", Variant(), false, nullptr},
        {"odebrana", Variant(false), false, nullptr},
        {"czeka", Variant(true), true, nullptr},
        {"zepsuta", Variant("yes"), false,
         R"(GetDrop /root/Play/GetDrop: the stored "grab" of "zepsuta" is yes, not true or false; taken as not waiting)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A null grab adds nothing at all, so that row tests an absent entry and not an entry
        // holding null.
        if (!c.grab.is_null()) {
            auto entry = std::make_shared<Dictionary>();
            entry->set("grab", c.grab);
            data_manager.add_temp_data(GetDrop::temp_type, c.id, entry);
        }
        // Cleared just before the station is placed, so the exact comparison below covers only
        // what placing it logs.
        log.clear();
        GetDrop& station = place_station([&](GetDrop& s) { s.id = c.id; });
        EXPECT_EQ(shows_grab_view(station), c.waits);
        EXPECT_EQ(log.lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        station.queue_free();
        // queue_free takes effect with the next step, so each case starts with the earlier station
        // gone and the expected node path in the log stays the same.
        tree.step(1.0 / 60.0);
    }
}

// The waiting flag is cleared only by a grant that succeeds. Both ways to fail, an unknown table
// and an absent menu, leave the stored value or the station's state as it was, so the player can
// grab again later.
TEST_F(GetDropTest, AGrabThatCannotBeGivenKeepsTheRewardWaiting) {
    GetDrop& station = place_station([](GetDrop& s) { s.drop_id = "nie_ma"; });
    work(station);
    log.clear();
    tap(part<BaseButton>(station, "GrabView/Grab"));
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{
                  "DropItemMenu /root/Play/DropItemMenu: no drop table \"nie_ma\" in the catalogue; nothing is given"});
    EXPECT_TRUE(shows_grab_view(station));
    EXPECT_EQ(stored(), R"({"grab":true})");

    // Without a drop menu in the scene the reward waits too.
    menu().queue_free();
    tree.step(1.0 / 60.0);
    log.clear();
    // The known table is put back, so the absent menu is the only reason left for the grab to
    // fail.
    station.drop_id = "skrzynka";
    station._on_Grab_pressed();
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{
                  R"(GetDrop /root/Play/GetDrop: no drop menu (group "drop_item_menu"); the reward keeps waiting)"});
    EXPECT_TRUE(station.waiting());
    EXPECT_EQ(wood.count(), 0);
}

TEST_F(GetDropTest, ForceStopEndsTheRunWithoutWaiting) {
    GetDrop& station = place_station();
    auto& bar = part<ButtonBar>(station, "UseView/ButtonBarShort");
    // A single tap is enough to start the run, which leaves it unfinished when force_stop arrives.
    tap(part<BaseButton>(bar, "Button"));
    EXPECT_TRUE(bar.run_in_progress());
    station.force_stop();
    EXPECT_FALSE(bar.run_in_progress());
    EXPECT_FALSE(station.waiting());
}

}  // namespace
}  // namespace orvik
