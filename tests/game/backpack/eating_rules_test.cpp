/*
 * Checks eat_food on bare records, with no backpack or panel involved: how many pieces one call
 * eats, and what it leaves in the energy and food records. A table covers the ordinary and refused
 * cases, and a separate test covers the limits of int64_t.
 */
#include "game/backpack/eating_rules.hpp"

#include <gtest/gtest.h>
#include <limits>

#include "game/state/item_data.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

class EatingRule : public testing::GameFixture {
protected:
    EatingRule() : energy(add_item("akcja", 0, 100)), food(add_item("kukurydza", 0)) {
        food.type = ItemData::ITEM_TYPE::foods;
    }

    ItemData& energy;
    ItemData& food;
};

TEST_F(EatingRule, ATapEatsWhatItAsksForWhileInStockAndOnlyWhatIsNeededWhenShort) {
    struct Case {
        const char* name;
        int64_t energy, energy_max, restore, stock, asked;
        int64_t eaten, energy_after, stock_after;
    };
    // Stock that covers the request is eaten as asked, even when less would do. A shorter stock is
    // limited by the need, rounded up: from 71 to 100 at 10 each is 2.9, so 3 are eaten.
    const Case cases[] = {
        {"x1 near the top: one eaten, energy capped", 95, 100, 10, 20, 1, 1, 100, 19},
        {"x10 with ten in stock eats ten however few are needed", 95, 100, 10, 20, 10, 10, 100, 10},
        {"x10 with exactly ten in stock eats all ten", 95, 100, 10, 10, 10, 10, 100, 0},
        {"x10 with fewer than ten: as many as needed", 70, 100, 10, 4, 10, 3, 100, 1},
        {"x10 with fewer than needed: all in stock", 70, 100, 10, 2, 10, 2, 90, 0},
        {"needed rounds up", 71, 100, 10, 9, 10, 3, 100, 6},
        {"energy at its maximum: nothing", 100, 100, 10, 20, 10, 0, 100, 20},
        {"no maximum: nothing", 50, 0, 10, 20, 1, 0, 50, 20},
        {"no maximum, even below zero: nothing", -5, 0, 10, 20, 1, 0, -5, 20},
        {"none in stock: nothing", 50, 100, 10, 0, 1, 0, 50, 0},
        {"a debt of food is not eaten", 50, 100, 10, -3, 10, 0, 50, -3},
        {"a food that restores nothing is not eaten", 50, 100, 0, 5, 1, 0, 50, 5},
        {"nothing asked: nothing", 50, 100, 10, 5, 0, 0, 50, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share the same two records, so each row sets all four values anew.
        energy.max_count = c.energy_max;
        energy.set_count(c.energy);
        food.energy_restore = c.restore;
        food.set_count(c.stock);
        EXPECT_EQ(eat_food(food, energy, c.asked), c.eaten);
        EXPECT_EQ(energy.count(), c.energy_after);
        EXPECT_EQ(food.count(), c.stock_after);
    }
}

// One piece fills the whole range, so the need is 1 although ten are asked for and two are in
// stock. Adding up restored energy or rounding the need up carelessly would overflow; a wrapped
// sum would show as a negative count.
TEST_F(EatingRule, HugeValuesSaturateInsteadOfWrapping) {
    energy.max_count = std::numeric_limits<int64_t>::max();
    energy.set_count(0);
    food.energy_restore = std::numeric_limits<int64_t>::max();
    food.set_count(2);
    EXPECT_EQ(eat_food(food, energy, 10), 1);
    EXPECT_GT(energy.count(), 0);
    EXPECT_EQ(food.count(), 1);
}

}  // namespace
}  // namespace orvik
