/*
 * Checks how the growth still missing, the speed per tick and the length of a tick become the
 * remaining time as text.
 */
#include "game/farming/ripening_rules.hpp"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(RipeningRules, TheTimeLeftIsShownInMinutesUntilAnHour) {
    struct Case {
        double grown;
        double speed;
        double tick_seconds;
        const char* text;
    };
    // Half grown at 0.02 a tick leaves 0.5 / 0.02 = 25 ticks of one second: 00:25.
    const Case cases[] = {
        {0.0, 0.004, 1.0, "04:10"}, {0.5, 0.02, 1.0, "00:25"},
        {1.0, 0.02, 1.0, "00:00"},  {0.0, 1.0 / 4096, 1.0, "01:08:16"},
        {0.0, 0.1, 2.5, "00:28"},  // eleven ticks of two and a half seconds, rounded up
        {0.0, 0.0, 1.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ripening_time_text(c.grown, c.speed, c.tick_seconds), c.text);
    }
}

}  // namespace
}  // namespace orvik
