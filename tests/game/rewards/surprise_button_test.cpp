/*
 * Follows a surprise button through its rest, the press that opens the drop menu, and the next
 * rest. Time moves in frames of a sixtieth of a second, so the tests can measure a wait by
 * counting frames and compare it with the label. Unlike a drop station's grab, an opening leaves
 * its grant pending until the menu is closed, so tests that open it close it before going on. The
 * last test builds a world for each case, because its cases differ in the menu and the surprise
 * table.
 */
#include "game/rewards/surprise_button.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "tests/game/rewards/drop_menus_fixture.hpp"

namespace orvik {
namespace {

using testing::DropWorld;
using testing::SurpriseTable;

// The game's surprise button in the world's play scene, under its drop menu when it has one.
SurpriseButton& place_surprise_button(DropWorld& world, const std::function<void(SurpriseButton&)>& configure = {}) {
    // The callback runs before the button enters the tree, so a changed label path or disabled
    // state is what the button finds when it enters.
    auto button = world.instance<SurpriseButton>("scenes/components/surprise_button.json");
    if (configure) configure(*button);
    SurpriseButton& placed = world.play.add_child(std::move(button));
    // add_child has just put the button last among the children, so the menu is removed and added
    // again to come after it. In a world without a menu this step is skipped.
    if (auto* menu = world.play.get_node_as<DropItemMenu>("DropItemMenu"))
        world.play.add_child(world.play.remove_child(*menu));  // the menu stays on top
    return placed;
}

class SurpriseButtonTest : public testing::DropMenusTest {
protected:
    SurpriseButton& place_button(const std::function<void(SurpriseButton&)>& configure = {}) {
        return place_surprise_button(*this, configure);
    }
    // Frames until the button is enabled again, at most `limit` seconds' worth.
    double seconds_until_enabled(const SurpriseButton& button, double limit) {
        // An enabled button gives 0. One that never recovers gives the limit itself: 130 seconds
        // is 7800 frames, and the result of 130.0 then fails the callers' checks instead of
        // looping for ever.
        int frames = 0;
        while (button.disabled() && frames < limit * 60) {
            tree.step(1.0 / 60.0);
            ++frames;
        }
        return frames / 60.0;
    }

    // Created with the fixture, before any test body can call place_button, so the menu is already
    // there to be moved above the button.
    DropItemMenu& menu = add_menu();
};

TEST_F(SurpriseButtonTest, AnOpeningRestsTheButtonForBetween120And121Seconds) {
    SurpriseButton& button = place_button();
    auto& label = part<Label>(button, "TimerLabel");
    // It enters resting: the wait shows from the start and ends on the 121st tick.
    EXPECT_TRUE(button.disabled());
    EXPECT_TRUE(label.visible());
    EXPECT_EQ(label.text(), "02:00");
    EXPECT_NEAR(seconds_until_enabled(button, 130), 121.0, 1.0 / 60.0);
    EXPECT_FALSE(label.visible());
    EXPECT_EQ(label.text(), "00:00");

    // Pressed just after a tick and just before the next.
    for (double into_second : {1.0 / 60.0, 58.0 / 60.0}) {
        // The rest ends on the 121st tick, and ticks come once a second whatever the moment of the
        // press. The wait is therefore 120 seconds plus what was left of the second in which the
        // button was pressed, which is why the checks accept a range and not one value.
        SCOPED_TRACE(into_second);
        step_seconds(into_second);
        tap(button);
        EXPECT_TRUE(button.disabled());
        EXPECT_TRUE(label.visible());
        EXPECT_EQ(label.text(), "00:00") << "the idle text until the next tick";
        EXPECT_TRUE(menu.visible());
        EXPECT_TRUE(menu.grant_pending());
        EXPECT_EQ(shown(menu), (std::vector<Shown>{{"images/items/rubin.png", "1"}}));
        // The grant is pending up to here, so each round closes the menu; after the two rounds
        // rubin stands at 2.
        menu._on_CloseButton_pressed();

        const double waited = seconds_until_enabled(button, 130);
        EXPECT_GE(waited, 120.0);
        EXPECT_LE(waited, 121.0);
        EXPECT_FALSE(label.visible());
        step_seconds(1.0 - into_second - 1.0 / 60.0);  // back to just after a tick
    }
    EXPECT_EQ(rubin.count(), 2);
    EXPECT_EQ(design_events(), (std::vector<std::string>{"Surprise Opened", "Surprise Opened"}));
}

TEST_F(SurpriseButtonTest, TheLabelCountsTheWaitDownSecondBySecond) {
    SurpriseButton& button = place_button([](SurpriseButton& b) { b.set_disabled(false); });
    auto& label = part<Label>(button, "TimerLabel");
    step_seconds(121.0);
    tap(button);
    step_seconds(1.0);
    EXPECT_EQ(label.text(), "01:59");
    step_seconds(60.0);
    EXPECT_EQ(label.text(), "00:59");
    // 1 + 60 + 59 makes 120 seconds since the press, so the label has reached 00:00. The button is
    // still disabled, as one more tick has to pass before the rest is over.
    step_seconds(59.0);
    EXPECT_EQ(label.text(), "00:00");
    EXPECT_TRUE(button.disabled());
}

TEST_F(SurpriseButtonTest, WithoutALabelTheWaitIsStillCounted) {
    for (const char* path : {"", "NoSuchLabel"}) {
        SCOPED_TRACE(path);
        log.clear();
        SurpriseButton& button = place_button([&](SurpriseButton& b) { b.timer_label_path = path; });
        // An empty path means that no label is wanted and logs nothing, while a path that leads to
        // no node is reported. The rest lasts the same 121 seconds in both cases.
        EXPECT_EQ(log.lines().empty(), std::string(path).empty());
        EXPECT_EQ(seconds_until_enabled(button, 130), 121.0);
        tap(button);
        EXPECT_TRUE(button.disabled());
        menu._on_CloseButton_pressed();
        button.queue_free();
        // The step lets the queued removal happen before the next round places its own button.
        tree.step(1.0 / 60.0);
    }
}

// A failed opening must not cost the player the two-minute wait: the button stays enabled, its
// timer label stays hidden, and no event or item comes of it.
TEST(SurpriseBox, APressThatOpensNothingIsToldAndLeavesTheButtonReady) {
    struct Case {
        const char* what;
        bool with_menu;
        SurpriseTable table;
        const char* told;
    };
    const Case cases[] = {
        {"no drop menu", false, SurpriseTable::stocked,
         R"(SurpriseButton /root/Play/SurpriseButton: no drop menu (group "drop_item_menu"); nothing opens)"},
        {"no surprise table", true, SurpriseTable::missing,
         R"(DropItemMenu /root/Play/DropItemMenu: no drop table "surprise_1" in the catalogue; nothing is given)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DropWorld world(c.table);
        // The menu is added before the button is placed, so the placing helper can find it and put
        // it on top.
        DropItemMenu* menu = c.with_menu ? &world.add_menu() : nullptr;
        // Enabled before it enters the scene, so the press can follow after one frame.
        SurpriseButton& button = place_surprise_button(world, [](SurpriseButton& b) { b.set_disabled(false); });
        world.tree.step(1.0 / 60.0);
        // Whatever the set-up logged is dropped, so the comparison below demands exactly one line
        // from the press itself.
        world.log.clear();
        world.tap(button);
        EXPECT_FALSE(button.disabled());
        EXPECT_FALSE(DropWorld::part(button, "TimerLabel").visible());
        if (menu) {
            EXPECT_FALSE(menu->visible());
        }
        EXPECT_EQ(world.log.lines(), std::vector<std::string>{c.told});
        EXPECT_TRUE(world.design_events().empty());
        EXPECT_EQ(world.rubin.count(), 0);
    }
}

}  // namespace
}  // namespace orvik
