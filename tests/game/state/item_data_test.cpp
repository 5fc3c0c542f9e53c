#include "game/state/item_data.hpp"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

using testing::GameFixture;

TEST(ItemDataCount, ClampsAtPositiveMaxCountOnlyAndHasNoLowerBound) {
    struct Case {
        int64_t max_count;
        int64_t assigned;
        int64_t stored;
    };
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

class ItemDataDurability : public GameFixture {};

TEST_F(ItemDataDurability, MaxDurabilityFollowsTheUpgradeLevel) {
    ItemData& upgrade = add_item("ulepszenie_narzedzi", 0);
    ItemData& axe = add_item("siekiera", 1);
    struct Case {
        int64_t stored;
        int64_t level;
        double read;
    };
    const Case cases[] = {
        {50, 0, 50.0}, {50, 2, 70.0}, {7, 1, 8.4}, {0, 3, 0.0}, {-4, 3, -4.0},
    };
    for (const Case& c : cases) {
        axe.max_durability = c.stored;
        upgrade.set_count(c.level);
        EXPECT_DOUBLE_EQ(axe.upgraded_max_durability(), c.read) << c.stored << " at level " << c.level;
        EXPECT_EQ(axe.max_durability, c.stored);
    }
    // A caller storing it into the integer durability truncates.
    axe.max_durability = 7;
    upgrade.set_count(1);
    axe.durability = static_cast<int64_t>(axe.upgraded_max_durability());
    EXPECT_EQ(axe.durability, 8);
}

TEST_F(ItemDataDurability, WithoutTheUpgradeRecordReadsTheStoredValue) {
    ItemData& axe = add_item("siekiera", 1);
    axe.max_durability = 50;
    EXPECT_DOUBLE_EQ(axe.upgraded_max_durability(), 50.0);
    ItemData loose;  // a stand-alone record outside the tree
    loose.max_durability = 10;
    EXPECT_DOUBLE_EQ(loose.upgraded_max_durability(), 10.0);
}

}  // namespace
}  // namespace orvik
