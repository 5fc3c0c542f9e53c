/*
 * Plays whole casts on the spot from the content scene. A roll picks the fish and opens the
 * overlay, a tick every 30 frames lowers the countdown and starts a new burst, and the tick that
 * ends the run decides by the net whether the fish is caught. The tests fix speeds and countdowns
 * before the spot enters the tree, then step an exact number of frames to stop on a tick or just
 * short of it. The item records belong to the world, so their counts carry over from one cast or
 * placed spot to the next.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/audio_player.hpp"
#include "engine/base_button.hpp"
#include "engine/texture_button.hpp"
#include "engine/timer.hpp"
#include "game/fishing/fishing_rules.hpp"
#include "tests/game/fishing/fishing_fixture.hpp"

namespace orvik {
namespace {

using Type = InputEvent::Type;

class FishingSpotTest : public testing::FishingFixture {};

TEST_F(FishingSpotTest, ACastOpensTheOverlayWithTheRolledFishAndOnlyItsPowerButton) {
    struct Case {
        int64_t roll;
        size_t fish;
        const char* power_button;  // null: none shown
    };
    // The rolls sit on band edges, and fish n goes with button Power n; fish 0 has no button at
    // all.
    const Case cases[] = {{39, 0, nullptr}, {40, 1, "Power1"}, {79, 2, "Power2"}, {95, 3, "Power3"}, {96, 4, "Power4"}};
    place();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "roll " << c.roll);
        spot->start_run_with_roll(c.roll);
        frames(1);
        EXPECT_TRUE(spot->visible());
        EXPECT_TRUE(part("Label").visible());
        EXPECT_FALSE(part("EfektSpiralny").visible());
        EXPECT_EQ(spot->aktualna_ryba(), &fish(c.fish));
        EXPECT_TRUE(fish(c.fish).visible());
        EXPECT_TRUE(fish(c.fish).running());
        for (const char* button : {"Power1", "Power2", "Power3", "Power4"}) {
            // The names are compared as std::string because comparing two char pointers would
            // compare addresses. With a null power_button the left side is false, so each button
            // has to be hidden.
            EXPECT_EQ(part(button).visible(), c.power_button && std::string(button) == c.power_button) << button;
        }
        spot->exit();
        EXPECT_FALSE(spot->visible());
    }
}

// The still fish stays at the centre, inside the net. Ticks at frames 30, 60, 90 and 120 take the
// countdown from 5 to 4, 3, 2 and 1, and reaching 1 ends the run.
TEST_F(FishingSpotTest, TheDefaultCountdownReadsFiveToOneAndCatchesAStillFishOnTheFourthTick) {
    place([](ManagerLowienia& m) { still_fish(m); });
    spot->start_run_with_roll(0);
    std::vector<std::string> shown;
    int end_frame = 0;
    // The limit of 150 frames lies past the expected end at 120, so a run that does not end fails
    // the checks below instead of looping on.
    for (int f = 1; f <= 150 && end_frame == 0; ++f) {
        frames(1);
        // Stores a text only when it differs from the last one, which leaves the order of the
        // texts whatever time each was shown.
        if (shown.empty() || shown.back() != countdown_text()) shown.push_back(countdown_text());
        if (!fish(0).running()) end_frame = f;
        // Nothing changes between ticks: the countdown moves only every 30 frames.
        if (f % 30 != 0) {
            // The division f / 30 is on integers and counts the finished ticks: frame 29 expects
            // 5.0, frame 31 expects 4.0.
            EXPECT_EQ(fish(0).czas(), 5.0 - f / 30) << "frame " << f;
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(end_frame, 120) << "the run ends 2 s after the start, on the fixed 60 steps a second";
    EXPECT_TRUE(fish(0).zlapana());
    EXPECT_EQ(fish_records[0]->count(), 1);
    EXPECT_EQ(status_text(), "KEY_ZLAPANA");
    EXPECT_TRUE(part("ZieloneKolo").visible());
    EXPECT_FALSE(part("CzerwoneKolo").visible());
    EXPECT_TRUE(part<Timer>("Ploc/BehaviourTick").is_stopped());
}

TEST_F(FishingSpotTest, AtTheEndTheNetHoldsAFishOnItsEdgeAndLosesOneJustBeyond) {
    struct Case {
        Vec2 at;
        bool caught;
    };
    const Case cases[] = {{{100, 0}, true}, {{-60, 80}, true}, {{100.01, 0}, false}, {{0, -250}, false}};
    place([](ManagerLowienia& m) {
        still_fish(m, 2.0);  // ends on the first tick
        // Three items per catch, unlike the single item of the default, shows that the amount
        // comes from the fish.
        m.get_node_as<LowienieRyb>("Okon")->ilosc_otrzymania = 3;
    });
    int64_t given = 0;
    int catches = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fish at " << c.at.x << ", " << c.at.y);
        spot->start_run_with_roll(50);
        // Has to come after the start of the run, which puts the picture back at the centre.
        picture(1).set_position(c.at);
        frames(1);
        EXPECT_EQ(status_text(), "KEY_RYBA_INSTRUKCJA");
        // With the frame above this makes 30, so the first and last tick of this run has just
        // happened.
        frames(29);
        EXPECT_FALSE(fish(1).running());
        EXPECT_EQ(fish(1).zlapana(), c.caught);
        EXPECT_EQ(fish(1).uciekla(), !c.caught);
        if (c.caught) {
            // All cases share one spot and one stock, so the expected totals add up: 3, then 6,
            // then no change for the two escapes.
            given += 3;
            ++catches;
        }
        EXPECT_EQ(fish_records[1]->count(), given);
        EXPECT_EQ(spot->get_node_as<AudioPlayer>("CatchSound")->play_count(), catches);
        EXPECT_EQ(status_text(), c.caught ? "KEY_ZLAPANA" : "KEY_UCIEKLA");
        EXPECT_EQ(part("ZieloneKolo").visible(), c.caught);
        EXPECT_EQ(part("CzerwoneKolo").visible(), !c.caught);
        // Sixty frames are the length of two more ticks, enough for a run that had not really
        // stopped to show itself.
        frames(60);
        EXPECT_EQ(picture(1).position(), c.at) << "a finished fish stays where it ended";
    }
}

TEST_F(FishingSpotTest, ANewRunShowsTheNetAsTheLastEndedUntilItsFirstTickDecides) {
    place([](ManagerLowienia& m) { still_fish(m, 2.0); });  // each run ends on its first tick
    spot->start_run_with_roll(0);
    // Well outside the net's radius of 100, so the first run ends with an escape and leaves its
    // red circle behind.
    picture(0).set_position({300, 0});
    frames(30);
    ASSERT_TRUE(fish(0).uciekla());
    spot->start_run_with_roll(0);
    frames(1);
    EXPECT_EQ(picture(0).position(), (Vec2{0, 0})) << "the picture starts at the centre";
    // The fish is at the centre already, but w_srodku keeps its old value until a tick looks at
    // the net again.
    EXPECT_FALSE(fish(0).w_srodku());
    EXPECT_FALSE(part("ZieloneKolo").visible());
    EXPECT_TRUE(part("CzerwoneKolo").visible());
    frames(29);
    EXPECT_TRUE(fish(0).zlapana()) << "the tick's own look at the net decides the catch";
    EXPECT_TRUE(part("ZieloneKolo").visible());
    EXPECT_FALSE(part("CzerwoneKolo").visible());
}

TEST_F(FishingSpotTest, EachBurstSwimsAFixedStepEveryFrameAndFacesItsWay) {
    place([](ManagerLowienia& m) {
        LowienieRyb& f = *m.get_node_as<LowienieRyb>("Ploc");
        // Equal limits fix the speed at 2 while the heading stays random, so the test checks the
        // heading against its range and works out the step from it. A countdown of 20 outlasts the
        // six bursts.
        f.min_szybkosc = f.max_szybkosc = 2.0;
        f.min_czas_lapania = f.max_czas_lapania = 20.0;
    });
    spot->start_run_with_roll(0);
    frames(29);
    EXPECT_EQ(picture(0).position(), (Vec2{0, 0})) << "no speed before the first tick";
    for (int burst = 0; burst < 6; ++burst) {
        SCOPED_TRACE(::testing::Message() << "burst " << burst);
        // Taken before the tick, because the range of the new heading depends on where the fish is
        // when the tick draws it.
        const Vec2 before = picture(0).position();
        frames(1);  // the tick, then this frame's swim
        const double cel = fish(0).cel();
        const DirectionRange range = burst_directions(before.x);
        EXPECT_GE(cel, range.from);
        EXPECT_LE(cel, range.to);
        EXPECT_EQ(fish(0).szybkosc(), 2.0);
        frames(10);
        // Per frame, not per second: eleven frames are eleven whole steps.
        const Vec2 step = swim_step(cel, 2.0);
        EXPECT_NEAR(picture(0).position().x, before.x + 11 * step.x, 1e-9);
        EXPECT_NEAR(picture(0).position().y, before.y + 11 * step.y, 1e-9);
        EXPECT_EQ(picture(0).flip_h(), swims_right(cel));
        // 1 + 10 + 19 = 30 frames, so the next pass begins again right on a tick.
        frames(19);
    }
}

TEST_F(FishingSpotTest, ASeededTreeDrawsTheSameFishAndTheSameBursts) {
    // What one seeded run of a spot draws: the fish of each of three casts and its first burst.
    const auto draws = [](uint64_t seed) {
        // Each call builds its own world, so no earlier cast or stock from the fixture can affect
        // the draws.
        testing::FishingWorld world;
        world.place();
        world.tree.random_seeds().seed(seed);
        std::vector<double> drawn;
        for (int cast = 0; cast < 3; ++cast) {
            // Casts through the rod's handler instead of start_run_with_roll, so the choice of
            // fish is drawn at random as well.
            world.spot->_on_Wedka1_ukonczone();
            LowienieRyb& current = *world.spot->aktualna_ryba();
            // Runs up to the first tick, which draws the burst; before it the heading and the
            // speed would not yet show the seed's effect.
            world.frames(30);
            size_t index = 0;
            while (&world.fish(index) != &current) ++index;
            drawn.insert(drawn.end(), {static_cast<double>(index), current.czas(), current.cel(), current.szybkosc()});
        }
        return drawn;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST_F(FishingSpotTest, AHeldPointerDragsTheFishByItsWeight) {
    struct Case {
        const char* what;
        Vec2 weight;
        int finger;
        Vec2 moved;
    };
    const Case cases[] = {
        {"mouse, 50 to the right", {1, 1}, 0, {5, 0}},
        {"second finger", {1, 1}, 1, {5, 0}},
        {"heavy sideways, light upwards", {2, 0.5}, 0, {10, 0}},
        {"immovable", {0, 0}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place([&](ManagerLowienia& m) {
            still_fish(m, 20.0);
            m.get_node_as<LowienieRyb>("Ploc")->ciezar = c.weight;
        });
        spot->start_run_with_roll(0);
        // The press lands far from the fish at the centre: a drag can begin anywhere and only the
        // pointer's movement counts.
        pointer(Type::PointerDown, {-200, 100}, c.finger);
        EXPECT_TRUE(fish(0).grab());
        EXPECT_EQ(picture(0).position(), (Vec2{0, 0})) << "a press does not move the fish";
        pointer(Type::PointerMotion, {-180, 100}, c.finger);
        // Each motion counts from the one before: 20 and then 30 make 50, a tenth of which is 5.
        // Counting both from the press would give 2 + 5 = 7.
        pointer(Type::PointerMotion, {-150, 100}, c.finger);
        pointer(Type::PointerUp, {-150, 100}, c.finger);
        EXPECT_FALSE(fish(0).grab());
        // The pointer is up by now, so this long move must add nothing to the position checked
        // below.
        pointer(Type::PointerMotion, {100, 100}, c.finger);
        EXPECT_DOUBLE_EQ(picture(0).position().x, c.moved.x);
        EXPECT_DOUBLE_EQ(picture(0).position().y, c.moved.y);
        // The spot is removed at the end of the next frame; without this step the next case would
        // place a second spot beside it.
        spot->queue_free();
        frames(1);
    }
}

TEST_F(FishingSpotTest, OnlyThePointerThatWentDownDragsTheFish) {
    place([](ManagerLowienia& m) {
        still_fish(m, 20.0);
        m.get_node_as<LowienieRyb>("Ploc")->ciezar = {1, 1};
    });
    spot->start_run_with_roll(0);
    pointer(Type::PointerDown, {0, 0}, 0);
    pointer(Type::PointerDown, {300, 300}, 1);
    // If this finger counted, its move of 100 would shift the fish by 10 to the right.
    pointer(Type::PointerMotion, {400, 300}, 1);
    pointer(Type::PointerUp, {400, 300}, 1);
    EXPECT_TRUE(fish(0).grab()) << "the second finger's release does not let go of the first";
    pointer(Type::PointerMotion, {0, 30}, 0);
    // Only the first finger's 30 downwards arrives, as 3.
    EXPECT_EQ(picture(0).position(), (Vec2{0, 3}));
}

TEST_F(FishingSpotTest, ThePointerDragsNothingOnceTheRunIsOverOrTheOverlayClosed) {
    place([](ManagerLowienia& m) {
        still_fish(m, 2.0);
        m.get_node_as<LowienieRyb>("Ploc")->ciezar = {1, 1};
    });
    spot->start_run_with_roll(0);
    frames(30);
    ASSERT_FALSE(fish(0).running());
    pointer(Type::PointerDown, {0, 0});
    // During a run this move would shift the fish by 10; now that the run is over it has to stay
    // at the centre.
    pointer(Type::PointerMotion, {100, 0});
    pointer(Type::PointerUp, {100, 0});
    EXPECT_EQ(picture(0).position(), (Vec2{0, 0}));
}

TEST_F(FishingSpotTest, APowerUpTakesOneItemSlowsTheFishAndTurnsTheSpiral) {
    place([](ManagerLowienia& m) {
        LowienieRyb& karp = *m.get_node_as<LowienieRyb>("Karp");
        karp.min_szybkosc = karp.max_szybkosc = 3.0;
        karp.min_czas_lapania = karp.max_czas_lapania = 20.0;
        karp.power_predkosc = 0.5;
    });
    // Two in stock, so the second press below is not refused merely for want of an item.
    power_ups[1]->set_count(2);
    // Roll 60 picks Karp, fish 2; its button is Power2, and its item stands at index 1 because
    // power_ups starts with power_1.
    spot->start_run_with_roll(60);
    // The first tick gives the fish its burst speed of 3, which the power speed then has to
    // override.
    frames(30);
    tap(part<BaseButton>("Power2"));
    EXPECT_EQ(power_ups[1]->count(), 1);
    EXPECT_TRUE(fish(2).aktywny_power);
    Node2D& spiral = part<Node2D>("EfektSpiralny");
    EXPECT_TRUE(spiral.visible());

    const double turned = spiral.rotation();
    const Vec2 before = picture(2).position();
    frames(5);
    EXPECT_NEAR(spiral.rotation(), turned + 5 * ManagerLowienia::spiral_turn, 1e-9);
    const Vec2 moved = picture(2).position() - before;
    // The heading is random, so the length of the move is compared and not its parts. No tick
    // falls within these five frames, so the path is straight.
    EXPECT_NEAR(std::hypot(moved.x, moved.y), 5 * 0.5, 1e-9) << "the power speed, not the burst's 3";

    tap(part<BaseButton>("Power2"));
    EXPECT_EQ(power_ups[1]->count(), 1) << "a second press takes nothing";
    // Two more ticks pass here, each with a new burst. The move is then measured over a single
    // frame, in which the heading cannot change.
    frames(60);
    const Vec2 later = picture(2).position();
    frames(1);
    const Vec2 one = picture(2).position() - later;
    EXPECT_NEAR(std::hypot(one.x, one.y), 0.5, 1e-9) << "the power-up lasts through the later bursts";
    // The burst keeps its own speed of 3 in szybkosc(); the power speed replaces it only in the
    // movement.
    EXPECT_EQ(fish(2).szybkosc(), 3.0);
}

TEST_F(FishingSpotTest, APowerUpIsRefusedWithoutTheItemAFishOnTheLineOrTwice) {
    struct Case {
        const char* what;
        int64_t owned;
        bool end_run_first;
        bool close_first;
    };
    // In the first row the fish is still on the line and only the empty stock can refuse. The
    // other two own three items, so the refusal must come from the state of the run.
    const Case cases[] = {
        {"none owned", 0, false, false},
        {"the fish got away", 3, true, false},
        {"the overlay was closed", 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place([](ManagerLowienia& m) { still_fish(m, 2.0); });
        power_ups[3]->set_count(c.owned);
        spot->start_run_with_roll(96);
        if (c.end_run_first) {
            picture(4).set_position({400, 0});
            frames(30);
            ASSERT_TRUE(fish(4).uciekla());
        }
        if (c.close_first) spot->_on_Zamknij_pressed();
        // Calls the handler directly, so the refusal is tested in the handler itself and does not
        // depend on the button being hidden or out of reach.
        spot->_on_Power4_pressed();
        EXPECT_EQ(power_ups[3]->count(), c.owned);
        EXPECT_FALSE(fish(4).aktywny_power);
        EXPECT_FALSE(part("EfektSpiralny").visible());
        spot->queue_free();
        frames(1);
    }
}

TEST_F(FishingSpotTest, ClosingInTheMiddleOfARunGivesNothingAndLeavesNothingRunning) {
    place([](ManagerLowienia& m) {
        still_fish(m);
        m.get_node_as<LowienieRyb>("Okon")->min_szybkosc = m.get_node_as<LowienieRyb>("Okon")->max_szybkosc = 2.0;
    });
    spot->start_run_with_roll(40);
    // The tick at frame 30 starts the burst and frame 31 swims on, so the fish has left the centre
    // while its countdown still runs.
    frames(31);
    tap(part<BaseButton>("Zamknij"));
    const Vec2 closed_at = picture(1).position();
    ASSERT_NE(closed_at, (Vec2{0, 0})) << "the fish was swimming";
    EXPECT_FALSE(spot->visible());
    EXPECT_FALSE(part("Label").visible());
    EXPECT_EQ(spot->aktualna_ryba(), nullptr);
    EXPECT_FALSE(fish(1).visible());
    EXPECT_FALSE(fish(1).running());
    EXPECT_TRUE(part<Timer>("Okon/BehaviourTick").is_stopped());
    EXPECT_FALSE(fish(1).is_processing());
    // A full run from a countdown of 5 takes 120 frames, so 300 would bring any leftover tick to a
    // catch.
    frames(300);
    EXPECT_EQ(fish_records[1]->count(), 0);
    EXPECT_EQ(picture(1).position(), closed_at);
}

TEST_F(FishingSpotTest, TheOverlayTakesTheTapsMeantForTheSceneBelow) {
    // Added before the spot, so the overlay comes later in the tree and lies over this button.
    auto& below = tree.root().make_child<TextureButton>("Below");
    below.set_size({200, 200});
    int pressed = 0;
    below.pressed.connect([&] { ++pressed; });
    place();
    tap(below);
    EXPECT_EQ(pressed, 1) << "the closed overlay lets taps through";
    spot->start_run_with_roll(0);
    tap(below);
    EXPECT_EQ(pressed, 1);
}

TEST_F(FishingSpotTest, ANewCastLeavesTheEarlierFishShownAndRunningToItsOwnEnd) {
    struct Case {
        const char* what;
        int frames_before_the_cast;
        bool earlier_caught_at_the_cast;
    };
    // The earlier fish counts down from 3: its run ends on the second tick, 60 frames in.
    const Case cases[] = {{"finished", 60, true}, {"still running", 45, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stock outlives the placed spot, so a catch from the case before has to be taken out
        // first.
        fish_records[0]->set_count(0);
        place([](ManagerLowienia& m) { still_fish(m, 3.0); });
        spot->start_run_with_roll(0);
        frames(c.frames_before_the_cast);
        ASSERT_EQ(fish(0).zlapana(), c.earlier_caught_at_the_cast);
        spot->start_run_with_roll(60);
        EXPECT_EQ(spot->aktualna_ryba(), &fish(2));
        EXPECT_TRUE(fish(2).visible());
        EXPECT_TRUE(fish(0).visible());
        // Brings the total to 61 frames, one past the earlier fish's end: 1 more after 60, or 16
        // more after 45. The count of 1 then also shows that a finished fish is not paid out
        // twice.
        frames(60 - c.frames_before_the_cast + 1);
        EXPECT_TRUE(fish(0).zlapana());
        EXPECT_EQ(fish_records[0]->count(), 1);
        spot->exit();
        EXPECT_FALSE(fish(2).visible()) << "closing hides the current fish";
        EXPECT_TRUE(fish(0).visible()) << "and only that one";
        spot->queue_free();
        frames(1);
    }
}

TEST_F(FishingSpotTest, AListWithoutTheDrawnFishIsReportedAndOpensNothing) {
    // The last name matches no fish in the scene. The list is checked when the spot enters the
    // tree, so the message is there before any cast.
    place([](ManagerLowienia& m) { m.poziom1 = {"Ploc", "Okon", "Karp", "Szczupak", "Rekin"}; });
    EXPECT_TRUE(log.contains("ManagerLowienia /root/FishingSpot: poziom1: no fish (LowienieRyb) at \"Rekin\""));
    // Roll 100 means fish 4, the very place that has no fish.
    spot->start_run_with_roll(100);
    EXPECT_TRUE(log.contains("ManagerLowienia /root/FishingSpot: no fish 4 to catch, the overlay stays closed"));
    EXPECT_FALSE(spot->visible());
    EXPECT_EQ(spot->aktualna_ryba(), nullptr);

    // As the runner's `set` does, with the spot in play.
    registry.find_setting(*registry.find_for(*spot), "poziom1")->set(*spot, Variant::new_array({"Ploc"}));
    EXPECT_TRUE(log.contains("ManagerLowienia /root/FishingSpot: poziom1 names 1 fish, not 5"));
    // The list is now shorter than five, but roll 0 needs only its first place, which still leads
    // to a real fish.
    spot->start_run_with_roll(0);
    EXPECT_TRUE(spot->visible()) << "the fish that is there still runs";
}

}  // namespace
}  // namespace orvik
