/*
 * Tests the label that shows the player's energy and the time until the next point. The label
 * reads the energy and regeneration records, adds a second line with the translated wait while
 * points are still to come, and renews its text as frames are stepped. The records must exist
 * before the label starts; without the energy record it leaves its text alone and writes to the
 * log.
 */
#include "game/widgets/energy_label.hpp"

#include <gtest/gtest.h>
#include <optional>

#include "tests/game/widgets/widget_world.hpp"

namespace orvik {
namespace {

using testing::WidgetFixture;

class EnergyLabelTest : public WidgetFixture {
protected:
    EnergyLabelTest() { translation.load_csv_text("keys,en,pl\nUI_ENERGY_NEXT_POINT,+1 in,+1 za\n", "energy"); }

    // The energy records as the game has them, with regeneration at `level`.
    ItemData& add_energy(int64_t count, int64_t max_count, int64_t level = 1, int64_t on = 1) {
        add_item("autoregeneracja", level);
        add_item("autoregeneracja_wlacz_wylacz", on);
        return add_item("akcja", count, max_count);
    }
    // Returns after one frame, so the first text is already there. That frame uses 1/60 s of the 2
    // s cycle, and the 1.98 s left round up to 00:02.
    EnergyLabel& start() {
        items.first_start();
        auto& label = tree.root().make_child<EnergyLabel>();
        tree.step(1.0 / 60.0);
        return label;
    }
};

TEST(EnergyLabelWait, IsRoundedUpToWholeSecondsAndShownOnlyBelowTheMaximum) {
    struct Case {
        int64_t count;
        int64_t max_count;
        std::optional<double> seconds_left;
        std::optional<int64_t> expected;
    };
    // Fractions round up, so 125.2 gives 126 and 0.01 gives 1. Rounding alone would turn 0.0 into
    // 0, so the result is held at 1 or more. A count at or above the maximum has no wait.
    const Case cases[] = {
        {40, 100, 1.5, 2},
        {40, 100, 2.0, 2},
        {40, 100, 0.01, 1},
        {40, 100, 0.0, 1},  // due this frame: a point is still to come
        {40, 100, 125.2, 126},
        {99, 100, 0.4, 1},
        {100, 100, 1.0, std::nullopt},
        {120, 100, 1.0, std::nullopt},
        {40, 0, 1.0, std::nullopt},             // no maximum, nothing to refill to
        {40, 100, std::nullopt, std::nullopt},  // regeneration off
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnergyLabel::shown_wait(c.count, c.max_count, c.seconds_left), c.expected)
            << c.count << " / " << c.max_count;
    }
}

TEST_F(EnergyLabelTest, ShowsTheCountOfTheMaximumAndTheWaitWhileBelowIt) {
    ItemData& energy = add_energy(40, 100);
    EnergyLabel& label = start();
    EXPECT_EQ(label.text(), "40 / 100\n+1 in 00:02");

    // With the first frame about 1.22 s have passed, and the 0.78 s left show as 1. After one more
    // second the new cycle is 0.22 s old, and its 1.78 s show as 2.
    step_seconds(1.2);  // more than half of the 2 s cycle has passed
    EXPECT_EQ(label.text(), "40 / 100\n+1 in 00:01");

    step_seconds(1.0);  // the point has come and the next cycle begun
    EXPECT_EQ(energy.count(), 41);
    EXPECT_EQ(label.text(), "41 / 100\n+1 in 00:02");

    // The label is not told of the new language; the next frame has to pick it up.
    translation.set_locale("pl");
    tree.step(1.0 / 60.0);
    EXPECT_EQ(label.text(), "41 / 100\n+1 za 00:02");
}

TEST_F(EnergyLabelTest, AtTheMaximumOrWithoutRegenerationOnlyTheCountShows) {
    ItemData& energy = add_energy(100, 100);
    ItemData& on = *items.get_item_data("autoregeneracja_wlacz_wylacz");
    EnergyLabel& label = start();
    EXPECT_EQ(label.text(), "100 / 100");

    energy.set_count(97);  // spent on work
    tree.step(1.0 / 60.0);
    EXPECT_EQ(label.text(), "97 / 100\n+1 in 00:02");

    on.set_count(0);
    tree.step(1.0 / 60.0);
    EXPECT_EQ(label.text(), "97 / 100");

    // Without a maximum the text drops the slash part as well and shows the bare count.
    energy.max_count = 0;
    tree.step(1.0 / 60.0);
    EXPECT_EQ(label.text(), "97");
}

TEST_F(EnergyLabelTest, WithoutTheEnergyRecordTheDesignTextStaysAndTheLogSaysSo) {
    items.first_start();
    // The name is part of the node path in the expected log line.
    auto& label = tree.root().make_child<EnergyLabel>("Energy");
    label.set_text("design");
    step_seconds(1.0);
    EXPECT_EQ(label.text(), "design");
    EXPECT_TRUE(log.contains("EnergyLabel /root/Energy: no item record \"akcja\""));
}

}  // namespace
}  // namespace orvik
