/*
 * Drives one buy or sell counter through its labels, colours, trade and refusals, with prices from
 * an economy file the fixture writes. A test sets the item counts, places a configured counter,
 * runs a frame so that the display catches up, presses the button and reads back the counts,
 * analytics events and sounds. The records, log and sound list live as long as the fixture, so the
 * tests that loop over cases reset what they compare before the next counter is placed.
 */
#include "game/trade/buy_sell.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/work/need_color.hpp"
#include "tests/game/work/actions_fixture.hpp"

namespace orvik {
namespace {

// One step of this length lets the counter refresh what depends on the current counts.
constexpr double kFrame = 1.0 / 60.0;

// A counter from the game's component scene, by default buying five pieces of wood at tier 1
// of its price record. The economy holds wood (tiers 1, 1.56, 0.1, 3, 4), the axe (2 to 10)
// and a record with only three tiers; the player has 100 coins and 5 rubins.
class BuySellTest : public testing::ActionsFixture {
protected:
    BuySellTest()
        : wood(add_item("drewno", 0)),
          axe(add_item("siekiera", 0)),
          coins(add_item("coin", 100)),
          rubins(add_item("rubin", 5)),
          short_priced(add_item("krotki", 0)) {
        // No reference is kept, as just the id is needed, for the counter that has an item record
        // but no price.
        add_item("patyk", 0);  // an item without a price record
        translation.load_csv_text("keys,en\nKEY_KUP,Buy\nKEY_SPRZEDAJ,Sell\nKEY_WALUTA,coins\n", "trade");
        wood.texture = "images/items/drewno.png";
        coins.texture = "images/items/coin.png";
        rubins.texture = "images/items/rubin.png";
        // The base that the upgraded durability of a bought axe is worked out from.
        axe.max_durability = 10;
        // The file must be written and its path set before load_data() runs, or the counters would
        // find no price records.
        temp.write("content/data/economy.json", R"({"type": "Node", "children": [
            {"type": "EconomyItemData", "settings": {"id": "drewno", "price_tier": [1.0, 1.56, 0.1, 3.0, 4.0]}},
            {"type": "EconomyItemData", "settings": {"id": "siekiera", "price_tier": [2.0, 4.0, 6.0, 8.0, 10.0]}},
            {"type": "EconomyItemData", "settings": {"id": "krotki", "price_tier": [1.0, 2.0, 3.0]}}]})");
        Catalogue::of(data_manager).set_paths<EconomyItemData>({"data/economy.json"});
        data_manager.load_data();
    }

    // Placed in the tree after `configure` set it up; one frame runs.
    BuySell& place(const std::function<void(BuySell&)>& configure = {}) {
        auto node = instance<BuySell>("scenes/components/buy_sell.json");
        node->item_id = "drewno";
        node->count = 5;
        node->price_tier = 1;
        node->use_sound = "sounds/pick.ogg";
        // Half of the reported name: the kind of trade goes in front, giving "buy_wood" or
        // "sell_wood".
        node->facebook_event = "wood";
        // The changes must be made before add_child(), because the counter writes its labels once,
        // when it enters the tree.
        if (configure) configure(*node);
        BuySell& counter = tree.root().add_child(std::move(node));
        step_seconds(kFrame);
        return counter;
    }
    void press(BuySell& counter) {
        // Calls the button's handler directly, with no pointer input. The frame after it brings
        // the colour and the reason up to date with the new counts.
        counter._on_Button_pressed();
        step_seconds(kFrame);
    }
    static const Label& label(const BuySell& counter, const std::string& path) { return part<Label>(counter, path); }
    // The "Sell" part shows what the player gives and the "Buy" part what the player receives, in
    // both kinds of trade. When buying, this is therefore the colour of the money.
    static Color given_color(const BuySell& counter) { return label(counter, "Sell/Label").font_color(); }
    void remove(BuySell& counter) {
        // The frame lets the queued deletion happen, so the next case can place a counter under
        // the same path, /root/BuySell, which the log tests expect. The reference is dead
        // afterwards.
        counter.queue_free();
        step_seconds(kFrame);
    }

    ItemData& wood;
    ItemData& axe;
    ItemData& coins;
    ItemData& rubins;
    ItemData& short_priced;
};

TEST_F(BuySellTest, TheLabelsShowWhatThePlayerReceivesAndGives) {
    struct Case {
        const char* name;
        BuySell::Type type;
        int64_t count, tier;
        bool rubins;
        const char *received, *given, *button, *received_image, *given_image;
    };
    // Coin prices are tier times count with the fraction dropped: 1.56 x 5 = 7.8 becomes 7, and
    // 0.1 x 5 = 0.5 becomes 0. A rubin price is the whole price and is not multiplied, so ten
    // pieces at tier 4 still cost 2, and it is shown without a currency word.
    const Case cases[] = {
        {"buy: 1.56 x 5 is 7", BuySell::Type::Buy, 5, 1, false, "+ 5", "- 7 coins", "Buy", "images/items/drewno.png",
         "images/items/coin.png"},
        {"buy: 0.1 x 5 is 0", BuySell::Type::Buy, 5, 2, false, "+ 5", "- 0 coins", "Buy", "images/items/drewno.png",
         "images/items/coin.png"},
        {"sell: 1.56 x 5 is 7", BuySell::Type::Sell, 5, 1, false, "+ 7 coins", "- 5", "Sell", "images/items/coin.png",
         "images/items/drewno.png"},
        {"buy for 2 rubins whatever the tier and count", BuySell::Type::Buy, 10, 4, true, "+ 10", "- 2", "Buy",
         "images/items/drewno.png", "images/items/rubin.png"},
        {"sell for 2 rubins", BuySell::Type::Sell, 10, 0, true, "+ 2", "- 10", "Sell", "images/items/rubin.png",
         "images/items/drewno.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuySell& counter = place([&](BuySell& b) {
            b.type = c.type;
            b.count = c.count;
            b.price_tier = c.tier;
            b.use_rubins = c.rubins;
            // Set in the coin cases as well, which shows that the amount has no effect while
            // use_rubins is off.
            b.rubins_count = 2;
        });
        EXPECT_EQ(label(counter, "Buy/Label").text(), c.received);
        EXPECT_EQ(label(counter, "Sell/Label").text(), c.given);
        // The button is compared as displayed, after translation, while the two amounts are
        // compared as the stored text.
        EXPECT_EQ(label(counter, "Button/Label").displayed_text(), c.button);
        EXPECT_EQ(part<Sprite>(counter, "Buy/Image").texture(), c.received_image);
        EXPECT_EQ(part<Sprite>(counter, "Sell/Image").texture(), c.given_image);
        remove(counter);
    }
}

TEST_F(BuySellTest, MoneyEqualToThePriceIsGreenAndBuysOneLessIsRedAndBuysNothing) {
    struct Case {
        const char* name;
        int64_t tier, money;
        Color color;
        int64_t wood_after, money_after;
        bool traded;
    };
    // Tier 1 costs 7 for five pieces, so 7 coins leave 0 and 6 coins leave everything as it was.
    // Tier 2 rounds down to a price of 0, which is a valid trade: the player gets five pieces for
    // nothing, even with no money.
    const Case cases[] = {
        {"exactly the price", 1, 7, enough_color, 5, 0, true},
        {"one coin short", 1, 6, short_color, 0, 6, false},
        {"a price of 0 with no money", 2, 0, enough_color, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one set of records and lists, so whatever the last press changed is put
        // back first.
        wood.set_count(0);
        coins.set_count(c.money);
        calls->clear();
        sounds.played.clear();
        BuySell& counter = place([&](BuySell& b) { b.price_tier = c.tier; });
        EXPECT_EQ(given_color(counter), c.color);
        press(counter);
        EXPECT_EQ(wood.count(), c.wood_after);
        EXPECT_EQ(coins.count(), c.money_after);
        // A refused press leaves neither an event nor a sound, so nothing may be reported before
        // the money is checked.
        EXPECT_EQ(design_events(), c.traded ? std::vector<std::string>{"buy_wood"} : std::vector<std::string>{});
        EXPECT_EQ(sounds.played, c.traded ? std::vector<std::string>{"sounds/pick.ogg"} : std::vector<std::string>{});
        remove(counter);
    }
}

TEST_F(BuySellTest, TheGivenColourAndTheReasonFollowTheCountsFromFrameToFrame) {
    coins.set_count(7);
    BuySell& counter = place();
    EXPECT_EQ(given_color(counter), enough_color);
    EXPECT_FALSE(label(counter, "Reason").visible());
    coins.set_count(6);
    step_seconds(kFrame);
    EXPECT_EQ(given_color(counter), short_color);
    EXPECT_TRUE(label(counter, "Reason").visible());
    // The price of 7 less the 6 coins held.
    EXPECT_EQ(label(counter, "Reason").displayed_text(), "Missing: 1");
    // Well above the price: the warning has to go away again, and not just appear.
    coins.set_count(700);
    step_seconds(kFrame);
    EXPECT_EQ(given_color(counter), enough_color);
    EXPECT_FALSE(label(counter, "Reason").visible());
    // The labels were set once, at entry.
    EXPECT_EQ(label(counter, "Sell/Label").text(), "- 7 coins");
}

TEST_F(BuySellTest, AFirstToolBoughtComesWithFullDurabilityAndAnOwnedOneKeepsItsWear) {
    // One upgrade level, so that a full durability differs from the plain maximum of 10 and the
    // bonus can be seen.
    upgrade.set_count(1);
    BuySell& counter = place([](BuySell& b) {
        b.item_id = "siekiera";
        b.count = 1;
        b.price_tier = 0;
    });
    // The axe count is 0 before this press, which makes it the first axe and sets its durability.
    // Tier 0 costs 2 x 1 coins.
    press(counter);
    EXPECT_EQ(axe.count(), 1);
    EXPECT_EQ(axe.durability, 12);  // 10 + 1 x 10 x 0.2
    EXPECT_EQ(coins.count(), 98);

    // Worn down by hand. One axe is already owned at the next press, so the purchase raises the
    // count and must not repair the tool.
    axe.durability = 3;
    press(counter);
    EXPECT_EQ(axe.count(), 2);
    EXPECT_EQ(axe.durability, 3);
}

TEST_F(BuySellTest, ASaleTakesThePiecesAndPaysOnlyWhenThePlayerHasThem) {
    // One piece short of the five on offer. A sale is all or nothing: the four pieces are neither
    // taken nor paid for in part.
    wood.set_count(4);
    coins.set_count(0);
    BuySell& counter = place([](BuySell& b) { b.type = BuySell::Type::Sell; });
    EXPECT_EQ(given_color(counter), short_color);
    press(counter);
    EXPECT_EQ(wood.count(), 4);
    EXPECT_EQ(coins.count(), 0);
    EXPECT_TRUE(sounds.played.empty());

    wood.set_count(5);
    step_seconds(kFrame);
    EXPECT_EQ(given_color(counter), enough_color);
    // Turning sound off silences the trade but must not stop the payment or the event.
    manager.sound_enabled = false;
    press(counter);
    EXPECT_EQ(wood.count(), 0);
    // A sale drops the fraction as a purchase does: 7.8 coins are paid as 7.
    EXPECT_EQ(coins.count(), 7);
    EXPECT_EQ(design_events(), std::vector<std::string>{"sell_wood"});
    EXPECT_TRUE(sounds.played.empty());
    // The stock is down to 0, so the next sale already shows as impossible. In a sale the colour
    // follows the pieces, not the money.
    EXPECT_EQ(given_color(counter), short_color);
}

TEST_F(BuySellTest, BuyingIntoAFullStockTakesTheMoneyAndKeepsTheCap) {
    // The stock starts at its maximum, so none of the five bought pieces fits.
    wood.max_count = 5;
    wood.set_count(5);
    BuySell& counter = place();
    press(counter);
    EXPECT_EQ(wood.count(), 5);
    // The full price of 7 is charged although the count could not rise.
    EXPECT_EQ(coins.count(), 93);
}

TEST_F(BuySellTest, ACounterWithoutARecordOrAPriceIsLoggedAndDoesNotTrade) {
    struct Case {
        const char* name;
        std::function<void(BuySell&)> configure;
        const char* line;
    };
    // Tiers count from 0, so with five of them 4 is the last valid one and both 5 and -1 fall
    // outside. The record with three tiers refuses tier 4, which is valid for wood, so the limit
    // comes from the record and is not a fixed five.
    const Case cases[] = {
        {"tier 5", [](BuySell& b) { b.price_tier = 5; },
         "BuySell /root/BuySell: price_tier 5 is not one of the 5 tiers of the economy record \"drewno\" (counted from "
         "0); the "
         "counter does not trade"},
        {"tier -1", [](BuySell& b) { b.price_tier = -1; },
         "BuySell /root/BuySell: price_tier -1 is not one of the 5 tiers of the economy record \"drewno\" (counted "
         "from 0); "
         "the counter does not trade"},
        {"a record with three tiers",
         [](BuySell& b) {
             b.item_id = "krotki";
             b.price_tier = 4;
         },
         "BuySell /root/BuySell: price_tier 4 is not one of the 3 tiers of the economy record \"krotki\" (counted from "
         "0); the "
         "counter does not trade"},
        {"no economy record", [](BuySell& b) { b.item_id = "patyk"; },
         "BuySell /root/BuySell: no economy record \"patyk\""},
        {"no item record", [](BuySell& b) { b.item_id = "brak"; }, "BuySell /root/BuySell: no item record \"brak\""},
        {"a negative count", [](BuySell& b) { b.count = -5; },
         "BuySell /root/BuySell: count below 0; the counter does not trade"},
        {"a negative rubin price",
         [](BuySell& b) {
             b.use_rubins = true;
             b.rubins_count = -1;
         },
         "BuySell /root/BuySell: rubins_count below 0; the counter does not trade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that a line logged by an earlier case cannot satisfy this one.
        log.clear();
        BuySell& counter = place(c.configure);
        EXPECT_TRUE(log.contains(c.line)) << ::testing::PrintToString(log.lines());
        // No value at all, which is different from a price of 0: that one still trades.
        EXPECT_EQ(counter.price(), std::nullopt);
        EXPECT_EQ(label(counter, "Buy/Label").text(), "");
        EXPECT_EQ(label(counter, "Sell/Label").text(), "");
        // The press must change nothing. A negative count, for instance, must not turn into a
        // negative price that pays the player.
        press(counter);
        EXPECT_EQ(coins.count(), 100);
        EXPECT_EQ(rubins.count(), 5);
        // One sum covers both stocks, since the cases differ in which item the counter names.
        EXPECT_EQ(wood.count() + short_priced.count(), 0);
        EXPECT_TRUE(sounds.played.empty());
        remove(counter);
    }
}

}  // namespace
}  // namespace orvik
