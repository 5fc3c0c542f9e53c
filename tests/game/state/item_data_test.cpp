/*
 * Checks rules that one ItemData record keeps without a world: its count limit, the group it joins
 * when made, and an upgraded durability read that leaves the stored value alone.
 */
#include "game/state/item_data.hpp"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(ItemDataCount, ClampsAtPositiveMaxCountOnlyAndHasNoLowerBound) {
    struct Case {
        int64_t max_count;
        int64_t assigned;
        int64_t stored;
    };
    // A max_count of 0 or below sets no limit, so 0 lets 1000000 through.
    const Case cases[] = {
        {100, 150, 100}, {100, 100, 100}, {100, 95, 95}, {100, -5, -5}, {0, 1000000, 1000000}, {-1, 7, 7},
    };
    for (const Case& c : cases) {
        ItemData record;
        record.max_count = c.max_count;
        record.set_count(c.assigned);
        EXPECT_EQ(record.count(), c.stored) << c.max_count << " " << c.assigned;
    }
}

TEST(ItemDataGroup, JoinsTheItemGroupByItself) {
    ItemData record;
    EXPECT_TRUE(record.is_in_group("item_data"));
}

TEST(ItemDataDurability, MaxDurabilityFollowsTheUpgradeLevel) {
    struct Case {
        int64_t stored;
        int64_t level;
        double read;
    };
    // A level adds a fifth of a positive value: 50 at level 2 is 50 + 2 * 10 = 70; -4 is read
    // unchanged.
    const Case cases[] = {
        {50, 0, 50.0}, {50, 2, 70.0}, {7, 1, 8.4}, {0, 3, 0.0}, {-4, 3, -4.0},
    };
    ItemData axe;
    for (const Case& c : cases) {
        axe.max_durability = c.stored;
        EXPECT_DOUBLE_EQ(axe.upgraded_max_durability(c.level), c.read) << c.stored << " at level " << c.level;
        EXPECT_EQ(axe.max_durability, c.stored);
    }
}

}  // namespace
}  // namespace orvik
