/*
 * Tests the rules for swapping items and for buying and selling over a counter, working directly
 * on item records with no scene. An exchange first works out the amount to receive from its terms,
 * then checks what the player holds, and then moves the counts in the records it was handed. The
 * counter turns its terms and a list of tiers into a price, or into no price, and a trade uses
 * such a price to move pieces and coins. The tests run through tables of cases, and since the
 * fixture records keep their counts from row to row, a row sets the counts it depends on before it
 * acts.
 */
#include "game/trade/trade_rules.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

#include "game/state/item_data.hpp"

namespace orvik {
namespace {

// The records of a trade: wood to pay with (its price fields 2, 3, 4, 5 and 6), a second
// material, coins to receive and energy up to 100.
class TradeRules : public ::testing::Test {
protected:
    TradeRules() {
        wood.set_count(10);
        // The five price fields all differ, so with one cost_count each price type yields its own
        // amount, and reading the wrong field changes the result.
        wood.cena_sprzedaz_1 = 2;
        wood.cena_sprzedaz_2 = 3;
        wood.cena_sprzedaz_3 = 4;
        wood.cena_misja_1 = 5;
        wood.cena_misja_2 = 6;
        stone.set_count(5);
        energy.max_count = 100;
        energy.set_count(95);
    }
    // The result refers to the fixture's own records, so an exchange changes wood, coins and
    // energy here, and the tests read the outcome from those members. A null second record means
    // there is no second cost.
    ExchangeRecords records(ItemData* second = nullptr) {
        return {.received = coins, .paid = wood, .paid2 = second, .energy = &energy};
    }

    ItemData wood;
    ItemData stone;
    ItemData coins;
    ItemData energy;
};

TEST_F(TradeRules, ThePriceTypeDecidesTheReceivedAmountAndTheToolLevelMultipliesIt) {
    struct Case {
        TypCeny type;
        int64_t upgrade_level;
        bool by_tool_level;
        int64_t received;
    };
    // With NIEAKTYWNE the received_count of 7 is the base. With the other types the base is the
    // matching price field of the paid item times cost_count, so CENA_2 gives 3 x 10 = 30. The
    // tool level multiplies the base by level + 1, and only when the switch is on: 7 x 3 = 21 at
    // level 2, 30 x 2 = 60 at level 1, and still 30 at level 0.
    const Case cases[] = {
        {TypCeny::NIEAKTYWNE, 0, false, 7},    {TypCeny::NIEAKTYWNE, 2, true, 21},
        {TypCeny::CENA_1, 0, false, 20},       {TypCeny::CENA_2, 0, false, 30},
        {TypCeny::CENA_2, 1, true, 60},        {TypCeny::CENA_2, 1, false, 30},
        {TypCeny::CENA_2, 0, true, 30},        {TypCeny::CENA_3, 0, false, 40},
        {TypCeny::CENA_MISJA_1, 0, false, 50}, {TypCeny::CENA_MISJA_2, 0, false, 60},
        {TypCeny::CENA_MISJA_2, 1, true, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << ", level " << c.upgrade_level);
        const ExchangeTerms terms{
            .typ_ceny = c.type, .received_count = 7, .cost_count = 10, .received_by_tool_level = c.by_tool_level};
        EXPECT_EQ(exchange_received_amount(terms, wood, c.upgrade_level), c.received);
    }
}

TEST_F(TradeRules, AnExchangeTakesBothCostsOnlyWhenBothAreMet) {
    struct Case {
        const char* name;
        int64_t wood_owned, stone_owned;
        bool second_cost;
        ExchangeOutcome outcome;
        int64_t wood_after, stone_after, coins_after;
    };
    // Both costs have to be checked before either is taken. In the fourth row the 10 wood would
    // cover the first cost, but 2 stones do not cover 3, so the wood stays at 10 as well.
    const Case cases[] = {
        {"one cost, exactly enough", 10, 5, false, ExchangeOutcome::exchanged, 0, 5, 4},
        {"one cost, one short", 9, 5, false, ExchangeOutcome::refused, 9, 5, 0},
        {"two costs, both exactly enough", 10, 3, true, ExchangeOutcome::exchanged, 0, 0, 4},
        {"two costs, the second one short", 10, 2, true, ExchangeOutcome::refused, 10, 2, 0},
        {"no second cost, the second item is not required", 10, 0, false, ExchangeOutcome::exchanged, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wood.set_count(c.wood_owned);
        stone.set_count(c.stone_owned);
        // Coins add up over exchanges, so without this reset the 4 coins from the first row would
        // still be there in the refused second one.
        coins.set_count(0);
        // The second cost of 3 is set in every row. What switches it off is the null record passed
        // below, which is why the last row succeeds with no stone at all.
        const ExchangeTerms terms{.received_count = 4, .cost_count = 10, .cost2_count = 3};
        EXPECT_EQ(exchange(terms, records(c.second_cost ? &stone : nullptr)), c.outcome);
        EXPECT_EQ(wood.count(), c.wood_after);
        EXPECT_EQ(stone.count(), c.stone_after);
        EXPECT_EQ(coins.count(), c.coins_after);
    }
}

TEST_F(TradeRules, AnEnergyOfferFillsEnergyUpToItsMaximumAndLeavesTheReceivedItem) {
    // Energy starts at 95, so 20 more would make 115, and the maximum cuts that to 100. The full
    // cost is taken even though 15 points are lost.
    const ExchangeTerms terms{.received_count = 20, .cost_count = 1, .to_energy = true};
    EXPECT_EQ(exchange(terms, records()), ExchangeOutcome::exchanged);
    EXPECT_EQ(energy.count(), 100);
    EXPECT_EQ(coins.count(), 0);
    EXPECT_EQ(wood.count(), 9);

    // Without an energy record the cost is still taken and nothing is given.
    ExchangeRecords without_energy = records();
    without_energy.energy = nullptr;
    EXPECT_EQ(exchange(terms, without_energy), ExchangeOutcome::exchanged);
    EXPECT_EQ(wood.count(), 8);
    EXPECT_EQ(coins.count(), 0);
}

TEST_F(TradeRules, AOnePieceItemIsBoughtOnceAsOnePieceAndThenOnlyOwned) {
    struct Case {
        int64_t durability, count;
        OfferState state;
    };
    // A durability above zero marks a one-piece item; 0 and -1 leave the offer regular whatever
    // the count. For a one-piece item a count above zero means owned, so -2 counts as not owned
    // just as 0 does.
    const Case states[] = {
        {0, 0, OfferState::regular},
        {0, 4, OfferState::regular},
        {-1, 0, OfferState::regular},
        {1, 0, OfferState::one_piece_not_owned},
        {5, -2, OfferState::one_piece_not_owned},
        {1, 1, OfferState::owned},
    };
    for (const Case& c : states) {
        coins.durability = c.durability;
        coins.set_count(c.count);
        EXPECT_EQ(offer_state(coins), c.state) << "durability " << c.durability << ", count " << c.count;
    }

    // A record carrying 5 uses still sells one piece, as the offer shows; the price type and
    // the energy switch play no part.
    coins.durability = 5;
    // The last row above left one piece, and with it the purchase below would end as
    // already_owned.
    coins.set_count(0);
    // CENA_3 would make the amount 4 x 4 = 16 and to_energy would send it to the energy record.
    // The checks below expect one piece and energy still at 95.
    const ExchangeTerms terms{.typ_ceny = TypCeny::CENA_3, .cost_count = 4, .cost2_count = 2, .to_energy = true};
    EXPECT_EQ(exchange(terms, records(&stone)), ExchangeOutcome::bought_one_piece);
    EXPECT_EQ(coins.count(), 1);
    EXPECT_EQ(energy.count(), 95);
    EXPECT_EQ(wood.count(), 6);
    EXPECT_EQ(stone.count(), 3);

    // The 6 wood and 3 stones left would pay the costs of 4 and 2 again, so it is the ownership
    // that stops this second press, and it does so before anything is taken.
    EXPECT_EQ(exchange(terms, records(&stone)), ExchangeOutcome::already_owned);
    EXPECT_EQ(coins.count(), 1);
    EXPECT_EQ(wood.count(), 6);
    EXPECT_EQ(stone.count(), 3);

    // Owning it does not make an unpaid press count.
    wood.set_count(0);
    // The costs are checked before ownership: with no wood the answer is refused, although the
    // piece is still owned.
    EXPECT_EQ(exchange(terms, records(&stone)), ExchangeOutcome::refused);
}

TEST(CounterPrice, IsTheTierTimesTheCountRoundedDownOrTheFixedRubinPrice) {
    // Five tiers make 0 to 4 the valid indexes. The product is cut down to a whole number, so
    // 2.4336 x 10 = 24.336 costs 24, and 1e300 x 5, far beyond int64_t, ends at the cap of 10^15.
    const std::vector<double> tiers{1.0, 1.56, 0.1, 2.4336, 1e300};
    // Comparisons with NaN are false, so a check for values below zero does not catch it; it needs
    // a row of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        CounterTerms terms;
        std::vector<double> tiers;
        // An empty optional means that the terms have no price. That differs from a price of 0,
        // which is valid and, as the buy for nothing below shows, can be traded at.
        std::optional<int64_t> price;
    };
    const Case cases[] = {
        {"1.56 x 5 is 7.8, so 7", {.count = 5, .price_tier = 1}, tiers, 7},
        {"0.1 x 5 is 0.5, so 0", {.count = 5, .price_tier = 2}, tiers, 0},
        {"tier 0", {.count = 3, .price_tier = 0}, tiers, 3},
        {"a whole product stays whole", {.count = 10, .price_tier = 3}, tiers, 24},
        {"a huge price saturates", {.count = 5, .price_tier = 4}, tiers, 1'000'000'000'000'000},
        {"rubins: 2 whatever the tier and count",
         {.count = 10, .price_tier = 4, .use_rubins = true, .rubins_count = 2},
         tiers,
         2},
        {"rubins need no valid tier", {.count = 10, .price_tier = 9, .use_rubins = true, .rubins_count = 2}, {}, 2},
        {"tier 5 is past the five tiers", {.count = 1, .price_tier = 5}, tiers, std::nullopt},
        {"tier -1", {.count = 1, .price_tier = -1}, tiers, std::nullopt},
        {"a record with three tiers has no tier 4", {.count = 1, .price_tier = 4}, {1.0, 2.0, 3.0}, std::nullopt},
        {"a negative tier value", {.count = 1, .price_tier = 0}, {-1.0}, std::nullopt},
        {"a tier value that is not a number", {.count = 1, .price_tier = 0}, {nan}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(counter_price(c.terms, c.tiers), c.price) << c.name;
    }
}

// A tool to buy and sell: 10 uses per piece before the upgrade bonus; the player's coins.
class CounterTrade : public ::testing::Test {
protected:
    CounterTrade() {
        axe.max_durability = 10;
        coins.set_count(50);
    }
    ItemData axe;
    ItemData coins;
};

// The price covers the whole count and is not per piece: 2 axes at price 7 take 7 coins, and 3
// axes sold at price 7 bring 7.
TEST_F(CounterTrade, ABuyTakesThePriceAndASaleThePiecesWhenThePlayerHoldsThem) {
    struct Case {
        const char* name;
        CounterType type;
        int64_t axes, money, count, price;
        bool traded;
        int64_t axes_after, money_after;
    };
    const Case cases[] = {
        {"buy with exactly the price", CounterType::Buy, 0, 7, 2, 7, true, 2, 0},
        {"buy one coin short", CounterType::Buy, 0, 6, 2, 7, false, 0, 6},
        {"buy for nothing", CounterType::Buy, 0, 0, 2, 0, true, 2, 0},
        {"sell exactly the pieces", CounterType::Sell, 3, 0, 3, 7, true, 0, 7},
        {"sell with too few", CounterType::Sell, 2, 0, 3, 7, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        axe.set_count(c.axes);
        coins.set_count(c.money);
        // This has to run before trade, which changes the counts that can_trade looks at. Both
        // must give the same answer, and a refused trade leaves both records as they were.
        EXPECT_EQ(can_trade(c.type, c.count, c.price, axe, coins), c.traded);
        EXPECT_EQ(trade(c.type, c.count, c.price, axe, coins, 0), c.traded);
        EXPECT_EQ(axe.count(), c.axes_after);
        EXPECT_EQ(coins.count(), c.money_after);
    }
}

TEST_F(CounterTrade, AFirstToolBoughtComesWithAFullPieceAndAnOwnedOneKeepsItsWear) {
    struct Case {
        const char* name;
        int64_t owned, durability, upgrade_level, durability_after;
    };
    // With none owned, the durability is set to the full value, 10 plain or 12 at upgrade 1, even
    // over a leftover 3. With one owned, the worn 3 stays, because the bought piece only raises
    // the count.
    const Case cases[] = {
        {"none owned, no upgrade", 0, 0, 0, 10},
        {"none owned, upgrade 1 gives 12", 0, 0, 1, 12},
        {"none owned, a stale durability is replaced", 0, 3, 1, 12},
        {"one owned keeps its wear", 1, 3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        axe.set_count(c.owned);
        axe.durability = c.durability;
        // The coins are not reset between rows: four buys at 5 take 20 of the 50, so a longer
        // table needs more money.
        ASSERT_TRUE(trade(CounterType::Buy, 1, 5, axe, coins, c.upgrade_level));
        EXPECT_EQ(axe.durability, c.durability_after);
        EXPECT_EQ(axe.count(), c.owned + 1);
    }
}

TEST_F(CounterTrade, BuyingIntoAFullStockTakesTheMoneyAndKeepsTheCap) {
    axe.max_count = 3;
    axe.set_count(3);
    // The price of 5 is taken in full, 50 to 45, although neither of the 2 pieces fits under the
    // maximum of 3. A full stock is no reason for trade to refuse.
    ASSERT_TRUE(trade(CounterType::Buy, 2, 5, axe, coins, 0));
    EXPECT_EQ(axe.count(), 3);
    EXPECT_EQ(coins.count(), 45);
}

}  // namespace
}  // namespace orvik
