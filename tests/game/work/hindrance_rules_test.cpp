/*
 * Checks the rules that say why a work run, an exchange, a crafting row or a shop counter can't go
 * ahead. Each test compares the whole Hindrance with an expected one, and the tables for runs,
 * exchanges and crafting also hold blocks() against the function that grants permission, so that
 * the reason shown and the decision can't drift apart. No scene is needed: plain records are
 * filled in by hand. The fixture's records last through a whole table, so every row sets the
 * fields its result depends on.
 */
#include "game/work/hindrance_rules.hpp"

#include <gtest/gtest.h>
#include <initializer_list>

#include "game/crafting/crafting_rules.hpp"
#include "game/state/item_data.hpp"
#include "game/trade/trade_rules.hpp"

namespace orvik {
namespace {

using Kind = HindranceKind;

// Builds the expected value through add_shortfall(), so its kind is set the same way as in the
// rules. The rows list the shortfalls in the order of the costs.
Hindrance missing(std::initializer_list<Shortfall> shortfalls) {
    Hindrance hindrance;
    for (const Shortfall& shortfall : shortfalls) hindrance.add_shortfall(shortfall);
    return hindrance;
}

// An axe of 10 uses per piece, stone as a material, wood to receive, energy and coins.
class HindranceRules : public ::testing::Test {
protected:
    // Stone, wood and coins get ids because a shortfall names its item by id. The axe starts as
    // one owned piece with all 10 uses left.
    HindranceRules() {
        axe.type = ItemData::ITEM_TYPE::tools;
        axe.max_durability = 10;
        axe.durability = 10;
        axe.set_count(1);
        energy.set_count(100);
        stone.set_id("kamien");
        wood.set_id("drewno");
        coins.set_id("coin");
    }

    ItemData axe;
    ItemData stone;
    ItemData wood;
    ItemData energy;
    ItemData coins;
};

TEST_F(HindranceRules, ARunIsHinderedByTheUsedItemFirstThenByEnergy) {
    struct Case {
        const char* name;
        bool tool;
        int64_t count, durability, use_count, energy;
        Hindrance expected;
    };
    // A run of length 3 needs 6 energy, so 6 passes and 5 doesn't. A material is short by
    // use_count minus what is held: 3 - 1 = 2, and for a debt 1 - (-2) = 3. With no axe owned, the
    // stored uses tell the two tool reasons apart: 10 left means there was no tool, 0 means the
    // last one wore out.
    const Case cases[] = {
        {"a tool in hand and energy enough", true, 1, 4, 1, 6, {}},
        {"energy one short of twice the length", true, 1, 4, 1, 5, {.kind = Kind::no_energy, .energy_needed = 6}},
        {"a tool never owned keeps its stored uses", true, 0, 10, 1, 100, {Kind::no_tool}},
        {"the last piece worn out in hand", true, 0, 0, 1, 100, {Kind::tool_worn_out}},
        {"no tool outranks no energy", true, 0, 10, 1, 0, {Kind::no_tool}},
        {"a material short by two", false, 1, 0, 3, 100, missing({{"kamien", 2}})},
        {"a material short outranks no energy", false, 0, 0, 3, 0, missing({{"kamien", 3}})},
        {"a material in debt counts the debt", false, -2, 0, 1, 100, missing({{"kamien", 3}})},
        {"use_count pieces exactly", false, 3, 0, 3, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference, so the changes land in the fixture's record; count and durability are both
        // set on every row, or the previous row would show through.
        ItemData& used = c.tool ? axe : stone;
        used.set_count(c.count);
        used.durability = c.durability;
        energy.set_count(c.energy);
        const WorkTerms terms{.use_count = c.use_count, .received_count = 1, .length = 3};
        EXPECT_EQ(work_hindrance(terms, used, &energy), c.expected);
        // The reason and the bar's permission never disagree.
        EXPECT_EQ(work_hindrance(terms, used, &energy).blocks(), !work_availability(terms, used, &energy).available());
    }
}

TEST_F(HindranceRules, WithoutAnEnergyRecordOnlyARunOfNoLengthCanStart) {
    // A missing energy record counts as having none: length 1 needs 2 and is blocked, while length
    // 0 needs nothing and may start.
    EXPECT_EQ(work_hindrance({.length = 1}, axe, nullptr), (Hindrance{.kind = Kind::no_energy, .energy_needed = 2}));
    EXPECT_EQ(work_hindrance({.length = 0}, axe, nullptr), Hindrance{});
}

TEST_F(HindranceRules, AnExchangeNamesEveryShortCost) {
    struct Case {
        const char* name;
        int64_t stone, wood;
        bool second_cost;
        Hindrance expected;
    };
    // The price is 5 stone and 2 wood. With 3 and 0 held, both costs are 2 short and both are
    // named, instead of stopping at the first.
    const Case cases[] = {
        {"both costs held", 5, 2, true, {}},
        {"both costs short", 3, 0, true, missing({{"kamien", 2}, {"drewno", 2}})},
        {"only the second short", 5, 1, true, missing({{"drewno", 1}})},
        {"a second item without a second cost", 5, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stone.set_count(c.stone);
        wood.set_count(c.wood);
        const ExchangeTerms terms{.received_count = 1, .cost_count = 5, .cost2_count = 2};
        // A null second record switches the second cost off, even though cost2_count stays at 2.
        const ExchangeRecords records{.received = coins, .paid = stone, .paid2 = c.second_cost ? &wood : nullptr};
        EXPECT_EQ(exchange_hindrance(terms, records), c.expected);
        EXPECT_EQ(exchange_hindrance(terms, records).blocks(), !can_pay(terms, records));
    }
}

TEST_F(HindranceRules, AnOwnedOnePieceItemIsNoHindranceWhateverTheCost) {
    ItemData barrow;
    barrow.set_count(1);
    barrow.durability = 1;
    // The stone stock is empty and the cost is 50, yet nothing is reported, because the item is
    // already owned. Below, only the owned count changes to 0, and the full 50 are short.
    EXPECT_EQ(exchange_hindrance({.cost_count = 50}, {.received = barrow, .paid = stone}), Hindrance{});
    barrow.set_count(0);
    EXPECT_EQ(exchange_hindrance({.cost_count = 50}, {.received = barrow, .paid = stone}), missing({{"kamien", 50}}));
}

TEST(CraftHindrance, ARowNamesEveryShortIngredientThenAFullStock) {
    struct Case {
        const char* name;
        bool second_need;
        CraftStock stock;
        Hindrance expected;
    };
    // The product's limit is 5, so 4 leaves room and 5 doesn't. When an ingredient is short as
    // well, the full stock is left out and the shortfall alone is reported.
    const Case cases[] = {
        {"all held, room left", true, {.need = 2, .need_2 = 4, .received = 4}, {}},
        {"both short", true, {.need = 0, .need_2 = 0, .received = 0}, missing({{"deska", 2}, {"gwozdz", 4}})},
        {"only the second short", true, {.need = 2, .need_2 = 1, .received = 0}, missing({{"gwozdz", 3}})},
        {"a second stock without a second need", false, {.need = 2, .need_2 = 0, .received = 0}, {}},
        {"the product at its limit", true, {.need = 2, .need_2 = 4, .received = 5}, {Kind::stock_full}},
        {"short and full: the ingredient first",
         true,
         {.need = 1, .need_2 = 4, .received = 5},
         missing({{"deska", 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CraftTerms terms{
            .need_count = 2, .has_second_need = c.second_need, .need_count_2 = 4, .received_limit = 5};
        // The rows are const, so the ids, the same for every row, are added to a copy.
        CraftStock stock = c.stock;
        stock.need_id = "deska";
        stock.need_id_2 = "gwozdz";
        EXPECT_EQ(craft_hindrance(terms, stock), c.expected);
        EXPECT_EQ(craft_hindrance(terms, stock).blocks(), !craft_allowed(terms, stock));
    }
}

TEST_F(HindranceRules, ACounterIsShortOfMoneyToBuyOrOfPiecesToSell) {
    coins.set_count(7);
    stone.set_count(2);
    // Buying looks at the price alone: 10 - 7 = 3 coins short, and exactly 7 is enough. Selling
    // looks at the pieces alone: 5 - 2 = 3 short, and a price above the coins held is no obstacle.
    EXPECT_EQ(counter_hindrance(CounterType::Buy, 5, 10, stone, coins), missing({{"coin", 3}}));
    EXPECT_EQ(counter_hindrance(CounterType::Buy, 5, 7, stone, coins), Hindrance{});
    EXPECT_EQ(counter_hindrance(CounterType::Sell, 5, 10, stone, coins), missing({{"kamien", 3}}));
    EXPECT_EQ(counter_hindrance(CounterType::Sell, 2, 10, stone, coins), Hindrance{});
}

}  // namespace
}  // namespace orvik
