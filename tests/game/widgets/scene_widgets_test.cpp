/*
 * Checks widgets that decide whether something in a scene is seen or heard: a random choice among
 * nodes, a repeating sound tied to its parent's visibility, and a node for test mode. The random
 * choice and the test-mode node act on entering the tree, so their settings come before add_child
 * and the results are read without a step. The sound is driven by steps, with a log in place of
 * the audio output. Random results are counted over many seeds and compared within a tolerance.
 */
#include <array>
#include <gtest/gtest.h>
#include <vector>

#include "engine/sprite.hpp"
#include "game/widgets/play_if_visible.hpp"
#include "game/widgets/show_if_test.hpp"
#include "game/widgets/show_rand_item.hpp"
#include "tests/game/widgets/widget_world.hpp"
#include "tests/support/sound_log.hpp"

namespace orvik {
namespace {

using testing::WidgetFixture;

// Runs the same small scene over many seeds so that the tests can reason about frequencies rather
// than single choices.
class ShowRandItemTest : public WidgetFixture {
protected:
    // shown follows the order A, B, C. An entry with several visible nodes adds to more than one
    // of its counts, so their sum can exceed the number of seeds.
    struct Outcome {
        std::array<int, 3> shown{};  // per candidate
        int none = 0;
        int several = 0;  // entries that showed more than one candidate
    };
    // Enters a scene with three visible candidates once per seed, and counts what was shown.
    Outcome run(int seeds, bool nothing_possible, int64_t nothing_chance,
                std::vector<std::string> paths = {"../A", "../B", "../C"}) {
        Outcome outcome;
        // The loop number is the seed, so a run gives the same counts each time and the tolerances
        // cover only the spread across seeds.
        for (int seed = 0; seed < seeds; ++seed) {
            auto scene = std::make_unique<Node2D>("Scene");
            std::array<Sprite*, 3> candidates{&scene->make_child<Sprite>("A"), &scene->make_child<Sprite>("B"),
                                              &scene->make_child<Sprite>("C")};
            auto& chooser = scene->make_child<ShowRandItem>();
            chooser.items.set_paths(paths);
            chooser.nothing_possible = nothing_possible;
            chooser.nothing_chance = nothing_chance;
            // The choice is made on entry, so the seed and the settings above must be in place
            // before add_child.
            chooser.set_fixed_seed(static_cast<uint64_t>(seed));
            Node& entered = tree.root().add_child(std::move(scene));
            int visible = 0;
            for (size_t i = 0; i < candidates.size(); ++i) {
                if (!candidates[i]->visible()) continue;
                ++outcome.shown[i];
                ++visible;
            }
            if (visible == 0) ++outcome.none;
            if (visible > 1) ++outcome.several;
            tree.root().remove_child(entered);
        }
        return outcome;
    }
};

TEST_F(ShowRandItemTest, ShowsNothingWhileTheChanceOfNothingIsCertain) {
    // The odds of showing something vanish already at 99: nothing comes up once in 100 - chance
    // entries, and 100 - 99 = 1 means each time. Values of 100 and above count as certain too.
    for (int64_t chance : {100, 99, 150}) EXPECT_EQ(run(50, true, chance).none, 50) << chance;
}

TEST_F(ShowRandItemTest, ShowsOneCandidateEvenlyWhenNothingIsNotPossible) {
    const Outcome outcome = run(600, false, 100);
    EXPECT_EQ(outcome.none, 0);
    EXPECT_EQ(outcome.several, 0);
    // 600 entries over three candidates give about 200 for each.
    for (int shown : outcome.shown) EXPECT_NEAR(shown, 200, 50);
}

TEST_F(ShowRandItemTest, ShowsNothingOnceInOneHundredMinusTheChance) {
    // 2000 entries at 1 in 100 - 90 = 10 give about 200 empty ones; below, 1 in 50 gives about 40
    // and 1 in 100 about 20.
    const Outcome tenth = run(2000, true, 90);
    EXPECT_NEAR(tenth.none, 200, 60);  // 1 in 10
    EXPECT_EQ(tenth.several, 0);
    EXPECT_NEAR(run(2000, true, 50).none, 40, 25);   // 1 in 50
    EXPECT_NEAR(run(2000, true, -20).none, 20, 15);  // taken as 0: 1 in 100
}

TEST_F(ShowRandItemTest, PassesOverPathsThatNameNoDrawnNode) {
    // B and C are not candidates here and keep showing.
    const Outcome outcome = run(30, false, 100, {"../Missing", "../A", "/root/Manager"});
    EXPECT_EQ(outcome.shown, (std::array<int, 3>{30, 30, 30}));
    EXPECT_TRUE(log.contains("ShowRandItem /root/Scene/ShowRandItem: no node at ../Missing"));
    EXPECT_TRUE(log.contains("ShowRandItem /root/Scene/ShowRandItem: /root/Manager cannot be shown or hidden"));
    // With an empty list the chooser hides nothing, so all three nodes keep showing.
    EXPECT_EQ(run(5, false, 100, {}).shown, (std::array<int, 3>{5, 5, 5}));
}

// Puts one player with a one-second repeat under a parent that the tests can hide. The parent and
// the sound log are members, so they exist before the constructor body uses them.
class PlayIfVisibleTest : public WidgetFixture {
protected:
    PlayIfVisibleTest() {
        // The services are taken, changed in one place and set again, so the ones the base fixture
        // installed stay as they were.
        EngineServices services = tree.services();
        services.audio = &sounds;
        tree.set_services(services);
        auto player = std::make_unique<PlayIfVisible>();
        player->stream = "sounds/birds.wav";
        player->set_repeat_interval(1.0);
        sound = &parent.add_child(std::move(player));
    }
    void frame() { tree.step(1.0 / 60.0); }

    testing::SoundLog sounds;
    Node2D& parent = tree.root().make_child<Node2D>("Meadow");
    PlayIfVisible* sound = nullptr;
};

TEST_F(PlayIfVisibleTest, RepeatsWhileItsParentIsVisible) {
    frame();
    EXPECT_EQ(sound->play_count(), 1);
    step_seconds(0.5);
    EXPECT_EQ(sound->play_count(), 1);
    // The first play came in the first frame; 0.5 s was short of the interval, and 0.5 + 0.55 =
    // 1.05 s is past it.
    step_seconds(0.55);
    EXPECT_EQ(sound->play_count(), 2);
    EXPECT_TRUE(sound->playing());
}

TEST_F(PlayIfVisibleTest, StopsAtOnceWhenItsParentHidesAndStartsAgainWhenShown) {
    frame();
    parent.hide();
    frame();
    EXPECT_FALSE(sound->playing());
    // Three intervals go by without a play, and showing the parent then starts the sound in the
    // next frame rather than after a wait.
    step_seconds(3.0);
    EXPECT_EQ(sound->play_count(), 1);
    parent.show();
    frame();
    EXPECT_EQ(sound->play_count(), 2);
}

TEST_F(PlayIfVisibleTest, StaysSilentWhileSoundIsOff) {
    manager.sound_enabled = false;
    step_seconds(3.0);
    EXPECT_EQ(sound->play_count(), 0);
    manager.sound_enabled = true;
    frame();
    EXPECT_EQ(sound->play_count(), 1);
    manager.sound_enabled = false;
    frame();
    EXPECT_FALSE(sound->playing());
}

TEST_F(PlayIfVisibleTest, CutsItsSoundOffOnTheFrameItsParentHidesOrSoundGoesOff) {
    using Voices = std::vector<AudioOutput::Voice>;
    frame();
    ASSERT_EQ(sounds.played.size(), 1u);
    parent.hide();
    frame();
    // The log numbers the voices from 1 in playing order, so the second play below is voice 2.
    EXPECT_EQ(sounds.stopped, Voices{1});
    step_seconds(1.0);
    EXPECT_EQ(sounds.stopped, Voices{1}) << "a sound is cut off once";

    parent.show();
    frame();
    ASSERT_EQ(sounds.played.size(), 2u);
    manager.sound_enabled = false;
    frame();
    EXPECT_EQ(sounds.stopped, (Voices{1, 2}));
}

TEST_F(PlayIfVisibleTest, RefusesAnIntervalThatIsNotPositive) {
    // The refused value leaves the interval of 1.0 from the fixture in force.
    sound->set_repeat_interval(0.0);
    EXPECT_DOUBLE_EQ(sound->repeat_interval(), 1.0);
    EXPECT_TRUE(
        log.contains("PlayIfVisible /root/Meadow/PlayIfVisible: repeat_interval must be above 0, got 0.000000"));
}

using ShowIfTestTest = WidgetFixture;

TEST_F(ShowIfTestTest, ShowsOnlyInTestMode) {
    EXPECT_FALSE(tree.root().make_child<ShowIfTest>("Normal").visible());
    manager.test_mode = true;
    auto hidden = std::make_unique<ShowIfTest>("Testing");
    // Hidden beforehand, so being visible at the end shows that entering in test mode turns the
    // node on and does not merely leave it alone.
    hidden->hide();
    EXPECT_TRUE(tree.root().add_child(std::move(hidden)).visible());
}

}  // namespace
}  // namespace orvik
