/*
 * Puts dig_run through a table of beds that dig for 12 with "lopata" and may name "kilof", which
 * digs for 4, and compares the tool and length that come out.
 */
#include "game/farming/digging_rules.hpp"

#include <gtest/gtest.h>

#include "game/state/item_data.hpp"

namespace orvik {
namespace {

TEST(DiggingRules, TheUpgradedToolDigsInItsLengthWhileThePlayerOwnsOne) {
    struct Case {
        const char* name;
        std::string upgraded_tool;
        bool record;
        int64_t owned;
        DigRun run;
    };
    const Case cases[] = {
        {"an upgraded tool in hand", "kilof", true, 1, {"kilof", 4}},
        {"an upgraded tool not owned", "kilof", true, 0, {"lopata", 12}},
        {"an upgraded tool without a record", "kilof", false, 0, {"lopata", 12}},
        {"a bed that knows no better tool", "", true, 1, {"lopata", 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BedDigging bed{.tool = "lopata", .length = 12, .upgraded_tool = c.upgraded_tool, .upgraded_length = 4};
        ItemData upgraded;
        upgraded.set_count(c.owned);
        // No record is passed as null, not as a zero count. In the last row one is owned, yet the
        // bed's empty name keeps "lopata".
        EXPECT_EQ(dig_run(bed, c.record ? &upgraded : nullptr), c.run);
    }
}

}  // namespace
}  // namespace orvik
