/*
 * Checks the pause between automatic clicks for two kinds of job, by upgrade level and switch, as
 * a plain function without a game world. An empty optional means that no automatic click happens
 * at all.
 */
#include "game/work/auto_click_rules.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace orvik {
namespace {

TEST(AutoClick, EachJobHasItsPaceByLevelAndSwitch) {
    struct Case {
        AutoClickJob job;
        int64_t level;
        bool switched_on;
        std::optional<double> interval;
    };
    constexpr auto bar = AutoClickJob::progress_bar;
    constexpr auto pile = AutoClickJob::grab_pile;
    // Level 0 gives no clicks to either job. Outside the table the jobs differ: when switched off
    // above level 0, or at level 6 or -1, the bar falls back to one click a second, while the pile
    // gets none.
    const Case cases[] = {
        {bar, 0, true, std::nullopt},
        {bar, 0, false, std::nullopt},
        {bar, 1, true, 0.8},
        {bar, 2, true, 0.6},
        {bar, 3, true, 0.3},
        {bar, 4, true, 0.2},
        {bar, 5, true, 0.1},
        {bar, 3, false, 1.0},
        {bar, 6, true, 1.0},
        {bar, -1, true, 1.0},
        {pile, 0, true, std::nullopt},
        {pile, 1, true, 0.5},
        {pile, 2, true, 0.4},
        {pile, 3, true, 0.3},
        {pile, 4, true, 0.2},
        {pile, 5, true, 0.1},
        {pile, 3, false, std::nullopt},
        {pile, 6, true, std::nullopt},
        {pile, -1, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.job == bar ? "bar" : "pile") << " level " << c.level << (c.switched_on ? " on" : " off"));
        EXPECT_EQ(auto_click_interval(c.job, {.level = c.level, .switched_on = c.switched_on}), c.interval);
    }
}

}  // namespace
}  // namespace orvik
