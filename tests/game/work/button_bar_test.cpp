/*
 * Checks the progress bar button from its component scene: a press starts a run, ticks fill the
 * bar, and the tick after max_time finishes it. Ticks come from further presses and, with an
 * auto-click level, from a timer. The tests tap the real button, advance the tree's clock and
 * compare the recorded times of both signals, the sounds and the visible parts. Times are compared
 * directly with the tree's clock where the press comes before any step, and otherwise with a noted
 * start.
 */
#include "game/work/button_bar.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "tests/game/work/actions_fixture.hpp"

namespace orvik {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// The fill's picture is 640 pixels wide; a ratio r puts its centre at -320 + 320 r.
constexpr double kFillHalfWidth = 320.0;

// One progress bar from the game's component scene, placed in the world, with its signals
// and their times recorded.
class ButtonBarTest : public testing::ActionsFixture {
protected:
    // Settings go in before the bar enters the tree, and the signals are connected after it, so
    // the lists hold what happens from then on. The tree owns the bar; the reference lasts until
    // the bar is freed.
    ButtonBar& place(int max_time = 3, const std::string& text = "") {
        auto node = instance<ButtonBar>("scenes/components/button_bar.json");
        node->max_time = max_time;
        node->set_text(text);
        node->set_use_sound("sounds/chop.ogg");
        node->set_finish_sound("sounds/finish.ogg");
        ButtonBar& bar = tree.root().add_child(std::move(node));
        bar.time_tick.connect([this] { ticks.push_back(tree.time()); });
        bar.finish.connect([this] { finishes.push_back(tree.time()); });
        return bar;
    }
    void press(ButtonBar& bar) { tap(part<BaseButton>(bar, "Button")); }
    // The fill grows by its horizontal scale, so that scale is the finished share of the run.
    static double fill_ratio(const ButtonBar& bar) { return part<Sprite>(bar, "FlaskBar/Fill").scale().x; }

    std::vector<double> ticks;
    std::vector<double> finishes;
};

TEST_F(ButtonBarTest, AutomaticTicksFinishAfterMaxTimePlusOneIntervals) {
    // max_time is 3, so a run takes four ticks: level 1 needs 4 * 0.8 = 3.2 s, level 3 needs 4 *
    // 0.3 = 1.2 s, and level 6 falls back to 4 * 1.0 = 4.0 s.
    struct Case {
        int64_t level;
        double run_length;
    };
    // Levels beyond the table tick by themselves once a second.
    for (const Case& c : {Case{1, 3.2}, Case{2, 2.4}, Case{3, 1.2}, Case{4, 0.8}, Case{5, 0.4}, Case{6, 4.0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The fixture creates this record with a limit of 5, which has to be lifted before level 6
        // can be stored.
        autoklik.max_count = 0;
        autoklik.set_count(c.level);
        ButtonBar& bar = place();
        // The lists belong to the test and not to the bar, so they are emptied for each level.
        ticks.clear();
        finishes.clear();
        const double start = tree.time();
        press(bar);
        step_seconds(5.0);
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_NEAR(finishes[0] - start, c.run_length, 1e-6);
        EXPECT_EQ(ticks.size(), 4u);
        EXPECT_FALSE(bar.run_in_progress());
        bar.queue_free();
        // One step carries out the removal. Without it the next bar would lie over the old one and
        // the tap could reach both.
        step_seconds(kFrame);
    }
}

TEST_F(ButtonBarTest, AtLevelZeroEveryPressAfterTheFirstIsATick) {
    ButtonBar& bar = place();
    step_seconds(kFrame);

    // The first press only opens the run: the bar replaces the green face, with no tick and no
    // sound.
    press(bar);
    EXPECT_TRUE(part(bar, "FlaskBar").visible());
    EXPECT_FALSE(part(bar, "ButtonGreen").visible());
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(sounds.played.empty());
    // The timer is paused: nothing comes by itself.
    step_seconds(10.0);
    EXPECT_TRUE(ticks.empty());

    for (int press_number = 2; press_number <= 4; ++press_number) {
        press(bar);
        // Presses 2, 3 and 4 are ticks 1, 2 and 3 and fill a third, two thirds and all of the bar.
        // At a third the centre is at -320 + 320 / 3, about -213.3, which keeps the left edge in
        // place.
        const double ratio = (press_number - 1) / 3.0;
        EXPECT_NEAR(fill_ratio(bar), ratio, 1e-9);
        EXPECT_NEAR(part<Sprite>(bar, "FlaskBar/Fill").position().x, -kFillHalfWidth + kFillHalfWidth * ratio, 1e-9);
    }
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"sounds/chop.ogg", "sounds/chop.ogg", "sounds/chop.ogg"}));
    EXPECT_TRUE(finishes.empty());

    // The bar was already full after tick 3; it takes this fourth tick to finish, play the finish
    // sound and set the bar back to its start.
    press(bar);
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_EQ(sounds.played.back(), "sounds/finish.ogg");
    EXPECT_FALSE(part(bar, "FlaskBar").visible());
    EXPECT_TRUE(part(bar, "ButtonGreen").visible());
    EXPECT_EQ(bar.current_time(), 0);
}

TEST_F(ButtonBarTest, APressDuringARunIsOneMoreTick) {
    autoklik.set_count(1);
    ButtonBar& bar = place();
    press(bar);
    step_seconds(2.0);
    press(bar);  // before the third automatic tick, due at 2.4 s
    step_seconds(3.0);
    ASSERT_EQ(finishes.size(), 1u);
    // The ticks fall at 0.8, 1.6, 2.0 and 2.4 s. The press adds a tick without restarting the
    // timer's cycle, so the run ends one interval before the usual 3.2 s.
    EXPECT_NEAR(finishes[0], 2.4, 1e-6);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(ButtonBarTest, MaxTimeZeroFinishesOnOnePressWithoutShowingTheBar) {
    ButtonBar& bar = place(0);
    press(bar);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(finishes.size(), 1u);
    // With a single press the use sound is played after the finish sound, whereas in a longer run
    // by hand the finish sound comes last.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"sounds/finish.ogg", "sounds/chop.ogg"}));
    EXPECT_FALSE(part(bar, "FlaskBar").visible());
}

TEST_F(ButtonBarTest, PressesAreBlockedForATenthOfASecondAfterAFinish) {
    ButtonBar& bar = place(0);
    press(bar);
    step_seconds(0.05);
    // At 0.05 s the press is dropped and not kept for later: the next finish needs a new press,
    // made here at 0.2 s.
    press(bar);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(finishes.size(), 1u);
    step_seconds(0.15);
    press(bar);
    EXPECT_EQ(finishes.size(), 2u);
}

TEST_F(ButtonBarTest, DisablingDuringARunStopsItWithoutFinishing) {
    autoklik.set_count(1);
    ButtonBar& bar = place();
    press(bar);
    step_seconds(1.0);
    ASSERT_EQ(ticks.size(), 1u);

    bar.set_enable(false);
    EXPECT_FALSE(bar.run_in_progress());
    EXPECT_TRUE(part(bar, "ButtonRed").visible());
    EXPECT_FALSE(part(bar, "ButtonGreen").visible());
    EXPECT_FALSE(part(bar, "FlaskBar").visible());
    press(bar);  // the red face takes no press
    // Longer than the rest of the run would have taken, so a timer still going would show up as
    // more ticks.
    step_seconds(5.0);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_TRUE(finishes.empty());

    bar.set_enable(true);
    EXPECT_TRUE(part(bar, "ButtonGreen").visible());
    EXPECT_FALSE(part(bar, "ButtonRed").visible());
}

TEST_F(ButtonBarTest, ForceStopEndsARunSilently) {
    ButtonBar& bar = place();
    bar.force_stop();  // nothing to stop yet
    press(bar);
    // The second press is the run's one tick, so there is progress for the stop to throw away.
    press(bar);
    const size_t sounds_before = sounds.played.size();
    bar.force_stop();
    EXPECT_FALSE(bar.run_in_progress());
    EXPECT_EQ(bar.current_time(), 0);
    EXPECT_FALSE(part(bar, "FlaskBar").visible());
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(sounds.played.size(), sounds_before);
    EXPECT_TRUE(finishes.empty());
}

TEST_F(ButtonBarTest, SwitchedOffAtEntryTheFirstPressStillUsesTheLevelInterval) {
    autoklik.set_count(1);
    autoklik_switch.set_count(0);
    ButtonBar& bar = place();
    press(bar);
    step_seconds(5.0);
    ASSERT_EQ(finishes.size(), 1u);
    // Four cycles of the level's 0.8 s. The pace for a switched-off bar, 1.0 s, would have ended
    // the run at 4.0 s.
    EXPECT_NEAR(finishes[0], 3.2, 1e-6);
}

TEST_F(ButtonBarTest, ASwitchChangeDuringARunAppliesFromTheNextCycleUntilThePressAfter) {
    autoklik.set_count(1);
    ButtonBar& bar = place(5);
    press(bar);
    step_seconds(1.0);
    autoklik_switch.set_count(0);  // seen by the tick at 1.6 s; the next cycle lasts 1.0 s
    step_seconds(1.7);
    press(bar);  // at 2.7 s: a tick, and the level's 0.8 s again after the cycle under way
    step_seconds(3.0);
    // max_time 5 needs six ticks. The timer gives 0.8 and 1.6, then a 1.0 s cycle to 2.6; the
    // press adds 2.7; the cycle begun at 2.6 still runs its full 1.0 s to 3.6, and the restored
    // 0.8 s leads to 4.4.
    const std::vector<double> expected{0.8, 1.6, 2.6, 2.7, 3.6, 4.4};
    ASSERT_EQ(ticks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 1e-6) << "tick " << i;
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NEAR(finishes[0], 4.4, 1e-6);
}

TEST_F(ButtonBarTest, RaisingTheLevelDuringARunUnpausesTheTimerAtTheNextViewRefresh) {
    ButtonBar& bar = place();
    press(bar);
    step_seconds(2.0);
    autoklik.set_count(2);
    step_seconds(1.0);
    EXPECT_TRUE(ticks.empty());  // nothing refreshed the view yet
    // The bar is enabled already, so assigning the same value must still refresh the view; an
    // early return for an unchanged value would leave the timer paused.
    bar.set_enable(true);        // an owner's assignment, as the use-item action makes every frame
    step_seconds(3.0);
    // The paused cycle still had its full second left; then the level's 0.6 s.
    const std::vector<double> expected{4.0, 4.6, 5.2, 5.8};
    ASSERT_EQ(ticks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 1e-6) << "tick " << i;
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(ButtonBarTest, LabelsFollowTheTextAndTheLanguage) {
    ButtonBar& bar = place(3, "UI_CHOP");
    EXPECT_EQ(part<Label>(bar, "ButtonGreen/Label").text(), "Chop");
    EXPECT_EQ(part<Label>(bar, "ButtonRed/Label").text(), "Chop");
    step_seconds(1.0);

    translation.set_locale("pl");
    // Nothing sets the text again, so the bar has to pick up the new language within one frame.
    step_seconds(kFrame);
    EXPECT_EQ(part<Label>(bar, "ButtonGreen/Label").text(), "Rąb");
    EXPECT_EQ(part<Label>(bar, "ButtonRed/Label").text(), "Rąb");

    bar.set_text("UI_NO_SUCH_KEY");
    // A key without a translation is shown as it is. The green label is read before any step, the
    // red one after a frame.
    EXPECT_EQ(part<Label>(bar, "ButtonGreen/Label").text(), "UI_NO_SUCH_KEY");
    step_seconds(kFrame);
    EXPECT_EQ(part<Label>(bar, "ButtonRed/Label").text(), "UI_NO_SUCH_KEY");
}

TEST_F(ButtonBarTest, NoSoundsWhileSoundsAreOff) {
    manager.sound_enabled = false;
    ButtonBar& bar = place(1);
    // max_time 1 takes three presses: one opens the run and two are ticks, the second of which
    // finishes it.
    for (int i = 0; i < 3; ++i) press(bar);
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(sounds.played.empty());
}

}  // namespace
}  // namespace orvik
