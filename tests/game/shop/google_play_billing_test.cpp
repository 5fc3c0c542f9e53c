/*
 * Tests the link between the game and the billing store, using a store that records each call and
 * whose signals the tests emit by hand. A listing of owned purchases leads to a grant, the grant
 * and its token go to disk together, and only then is the store asked to consume the token. The
 * token in the ledger is what keeps a purchase listed again from being granted again, in the same
 * run or after a restart. ShopWorld holds the store, the items, the shop menu and the files, and
 * one world can be built on the data another left.
 */
#include "game/shop/google_play_billing.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/game/shop/shop_fixture.hpp"

namespace orvik {
namespace {

using testing::ShopWorld;

class StoreLinkTest : public ::testing::Test, public ShopWorld {};

TEST_F(StoreLinkTest, ConnectingPricesEachPackAndADisconnectionTakesThePricesAway) {
    // The link asks for the connection by itself while the world is set up, before connect_store
    // answers it.
    ASSERT_EQ(store->count("start_connection"), 1);
    connect_store();
    std::vector<std::string> asked;
    for (const RecordedCall& call : store->calls()) {
        if (call.kind != "query_product_details") continue;
        EXPECT_EQ(call.data.get("kind").as_text(), "inapp");
        // Each query carries a single id, and the queries follow the order of kPacks, one for each
        // pack.
        ASSERT_EQ(call.data.get("ids").as_array()->size(), 1u);
        asked.push_back(call.data.get("ids").as_array()->front().as_text());
    }
    EXPECT_EQ(asked, std::vector<std::string>(std::begin(kPacks), std::end(kPacks)));
    EXPECT_EQ(pack("builder").price, "$4.99");
    EXPECT_EQ(pack("builder").currency, "USD");
    EXPECT_EQ(pack("builder").micros, "4990000");
    EXPECT_EQ(pack("broken").price, "");

    // Micros read back from a JSON number arrive as a real; they are still written as digits.
    store->product_details_query_completed.emit(Variant::new_array({detail("wood", "0,99 zł", "PLN", 990000.0)}));
    EXPECT_EQ(pack("wood").micros, "990000");

    // Losing the connection empties the price of each pack, including the one just updated, so no
    // old price stays on show.
    store->disconnected.emit();
    EXPECT_FALSE(billing->is_connect());
    for (const char* id : kPacks) EXPECT_EQ(pack(id).price, "") << id;
}

TEST_F(StoreLinkTest, BuyLaunchesThePurchaseOnlyWhileConnectedAndReady) {
    billing->buy("builder");
    connect_store();
    store->ready = false;
    billing->buy("builder");
    // One check covers both refusals above: the first buy came before the connection, the second
    // while connected but not ready. Neither is kept for later, since the count is exactly 1 after
    // the third.
    EXPECT_EQ(store->count("purchase"), 0);
    store->ready = true;
    billing->buy("builder");
    ASSERT_EQ(store->count("purchase"), 1);
    EXPECT_EQ(store->calls().back().data.get("id").as_text(), "builder");
}

TEST_F(StoreLinkTest, ThePollAsksForOwnedPurchasesEveryThreeSecondsAndOnEveryUpdate) {
    // The extra frame carries the run just past the third interval, so the poll due at its very
    // end is counted.
    step_seconds(GooglePlayBilling::poll_seconds * 3 + kFrame);
    EXPECT_EQ(store->count("query_purchases"), 3);  // asked whether or not it is connected
    // Even an empty update sends a new query at once, without waiting for the next poll.
    store->purchases_updated.emit(Variant::new_array());
    EXPECT_EQ(store->count("query_purchases"), 4);
}

TEST_F(StoreLinkTest, AnOwnedPurchaseIsGrantedSavedShownAndReportedBeforeItIsConsumed) {
    // Connecting first gives the pack its price, which the business event needs: an unpriced
    // purchase is granted without one.
    connect_store();
    menu->show_menu();
    owned({{"builder", "token-1"}});

    EXPECT_EQ(wood.count(), 10);
    EXPECT_EQ(nails.count(), 4);
    // saved_count looks at the save on disk, while wood.count() above is the value in memory.
    EXPECT_EQ(saved_count("drewno"), 10) << "the grant is on disk before the store hears of it";
    EXPECT_NE(read_file(PurchaseGrants::file_name).find("token-1"), std::string::npos);
    EXPECT_EQ(store->consumed_tokens(), std::vector<std::string>{"token-1"});
    // The pack carries the token from the grant until the store confirms the consumption, which
    // empties it again below.
    EXPECT_EQ(pack("builder").token, "token-1");
    EXPECT_FALSE(menu->visible());
    EXPECT_TRUE(popup->visible());
    const std::vector<Dictionary> business = business_events();
    ASSERT_EQ(business.size(), 1u);
    EXPECT_EQ(business[0].get("itemId").as_text(), "builder");
    // The amount is in hundredths: 4990000 micros is 4.99, reported as 499.
    EXPECT_EQ(business[0].get("amount").as_int(), 499);
    EXPECT_EQ(business[0].get("currency").as_text(), "USD");

    store->purchase_consumed.emit("token-1");
    EXPECT_EQ(pack("builder").token, "");
    press(*popup, "SuccesViewCloseButton");
    EXPECT_FALSE(popup->visible());
}

// The ledger outlives the consumption notice, so a late listing of the same token still finds it
// there and adds nothing. The wood pack's 3 pieces are counted once.
TEST_F(StoreLinkTest, APurchaseListedOrConsumedAgainIsNeverGrantedTwice) {
    owned({{"wood", "t"}});
    // The poll lists it again before its consumption is confirmed, then the notice comes twice.
    owned({{"wood", "t"}});
    store->purchase_consumed.emit("t");
    store->purchase_consumed.emit("t");
    owned({{"wood", "t"}});  // a poll answered before the store forgot it
    EXPECT_EQ(wood.count(), 3);
    EXPECT_EQ(business_events().size(), 0u) << "unpriced: counted without an amount";
    // Each of the three listings asks for the consumption again, because a token that is still
    // listed has not yet been consumed as far as the game can tell.
    EXPECT_EQ(store->consumed_tokens(), (std::vector<std::string>{"t", "t", "t"}));
}

// Four answers that must give nothing: a product that is no pack, a response without success, a
// response of the wrong type, and a known pack with an empty token.
TEST_F(StoreLinkTest, WhatTheStoreAnswersWithoutAKnownPackOrSuccessIsLeftAlone) {
    owned({{"not_a_pack", "x"}});
    owned({{"wood", "y"}}, 3);
    store->query_purchases_response.emit(Variant("not a response"));
    // The token is both the ledger's key and what the store is asked to consume, so a purchase
    // without one is not granted.
    owned({{"wood", ""}});
    EXPECT_EQ(wood.count(), 0);
    EXPECT_TRUE(store->consumed_tokens().empty());
    EXPECT_TRUE(log.contains("_on_query_purchases_response"));
}

TEST_F(StoreLinkTest, AGrantAtAMaxCountStopsThere) {
    owned({{"energy", "e"}});
    // The count stops at the item's maximum, and the part of the pack above it is not added.
    EXPECT_EQ(energy.count(), 100);
}

// One missing item record holds back the whole pack. As the token is not consumed either, the
// purchase stays listed and can be granted once the record exists.
TEST_F(StoreLinkTest, APackNamingAMissingItemIsNotGivenInPartAndStaysWithTheStore) {
    owned({{"broken", "b"}});
    EXPECT_EQ(coins.count(), 0);
    EXPECT_TRUE(store->consumed_tokens().empty());
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(log.contains("no item record \"no_such_item\""));
}

TEST_F(StoreLinkTest, AGrantWhoseSaveFailsIsConsumedOnlyOnceALaterPollGetsItOnDisk) {
    // With this write failing, the wood is in memory but neither the items nor the ledger reach
    // the disk, so the token must not be consumed yet.
    files.fail_step(1);  // the first write of the grant's save
    owned({{"wood", "w"}});
    EXPECT_EQ(wood.count(), 3);
    EXPECT_TRUE(store->consumed_tokens().empty());
    EXPECT_FALSE(file_exists(PurchaseGrants::file_name));

    // The second listing finds the token already granted in this run, so the wood stays at 3. It
    // only tries the save again and, once that succeeds, consumes the purchase.
    owned({{"wood", "w"}});
    EXPECT_EQ(wood.count(), 3);
    EXPECT_EQ(saved_count("drewno"), 3);
    EXPECT_EQ(store->consumed_tokens(), std::vector<std::string>{"w"});
}

TEST_F(StoreLinkTest, AGrantWhoseSaveFailsReachesTheDiskWithItsRecordInTheNextSaveOfTheSlot) {
    files.fail_step(1);  // the first write of the grant's save
    owned({{"wood", "w"}});
    ASSERT_FALSE(file_exists(PurchaseGrants::file_name));

    // The autosave (or any save of the game) before the next poll: the items must not reach the
    // disk without the record that they were granted, or a crash now would grant them again.
    manager.save_game();
    EXPECT_EQ(saved_count("drewno"), 3);
    PurchaseGrants after_a_crash;
    // A fresh ledger loaded from the files sees just what the next run of the game would see.
    after_a_crash.load(files);
    EXPECT_TRUE(after_a_crash.has("w"));
    // An ordinary save does not consume anything; that is left to a later listing.
    EXPECT_TRUE(store->consumed_tokens().empty());
}

// A purchase holding several products is paid for as a whole: every pack of it in one save,
// or none of them and the store keeps it.
TEST(StoreLinkSeveralProducts, APurchaseIsGrantedWithAllItsPacksOrLeftWithTheStore) {
    struct Case {
        std::vector<std::string> products;
        int64_t wood, nails;
        const char* ledger;  // what the ledger records for the token, or "" for nothing
        const char* line;
    };
    // The builder pack brings 10 wood and 4 nails and the wood pack 3 wood, so the first case ends
    // at 13 and 4. In the other two the wood pack could be granted alone, yet its partner holds
    // the whole purchase back.
    const Case cases[] = {
        {{"builder", "wood"}, 13, 4, "builder,wood", "PurchaseGrants: granted builder,wood, token p"},
        {{"wood", "broken"}, 0, 0, "", "no item record \"no_such_item\""},
        {{"wood", "not_sold_here"}, 0, 0, "", "also holds products the game does not sell (not_sold_here)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.products));
        // A new world for each case, since the counts and the ledger are compared as totals from
        // zero.
        ShopWorld world;
        int announced = 0;
        world.billing->purchase_done.connect([&announced](const std::string&, PurchaseData*) { ++announced; });
        world.owned_purchases({{c.products, "p"}});
        EXPECT_EQ(world.wood.count(), c.wood);
        EXPECT_EQ(world.nails.count(), c.nails);
        EXPECT_EQ(world.ledger().get("p").as_text(), c.ledger);
        const bool granted = *c.ledger != '\0';
        // -1 is what saved_count gives when no save was written, which differs from a saved count
        // of 0.
        EXPECT_EQ(world.saved_count("drewno"), granted ? c.wood : -1);
        EXPECT_EQ(world.store->consumed_tokens(), granted ? std::vector<std::string>{"p"} : std::vector<std::string>{});
        // purchase_done is emitted once for each pack, so one purchase of two products announces
        // twice.
        EXPECT_EQ(announced, granted ? 2 : 0);
        EXPECT_TRUE(world.log.contains(c.line));
    }
}

TEST_F(StoreLinkTest, AListingOfManyPurchasesIsGrantedInOneSaveBeforeAnyIsConsumed) {
    constexpr int kPurchases = 300;
    std::vector<std::pair<std::string, std::string>> listing;
    // The tokens run from t0 to t299. They must differ, or the ledger would take the later ones
    // for repeats.
    for (int i = 0; i < kPurchases; ++i) listing.emplace_back("wood", std::string("t").append(std::to_string(i)));
    size_t ledger_at_first_consumption = 0;
    int64_t wood_at_first_consumption = 0;
    // The callback runs in the middle of the listing, at the moment a consumption is requested.
    // Reading the disk at the first request shows whether everything was saved by then, which a
    // check after owned() could not tell.
    store->on_consume = [&](const std::string&) {
        if (store->count("consume_purchase") > 1) return;
        ledger_at_first_consumption = ledger().size();
        wood_at_first_consumption = saved_count("drewno");
    };
    owned(listing);

    EXPECT_EQ(wood.count(), 3 * kPurchases);
    // All 300 grants share one save. The first consumption therefore already finds 300 ledger
    // entries and 900 wood on disk.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "PurchaseGrants: save"), 1);
    EXPECT_EQ(ledger_at_first_consumption, size_t{kPurchases});
    EXPECT_EQ(wood_at_first_consumption, 3 * kPurchases);
    EXPECT_EQ(store->count("consume_purchase"), kPurchases);
}

TEST_F(StoreLinkTest, OnlyConsoleLinesForTheStoresErrors) {
    store->purchase_error.emit(7, "item already owned");
    store->purchase_consumption_error.emit(8, "not owned", "t");
    store->purchase_acknowledged.emit("t");
    for (const char* line :
         {"_on_purchase_error, id: 7, message: item already owned",
          "_on_purchase_consumption_error, id: 8, message: not owned", "_on_purchase_acknowledged"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

// The next run of the game on the data folder a run left, with the store as that run left it.
TEST(StoreLinkRestart, APurchaseOfAnEarlierRunIsGrantedAtTheNextPollAndAGrantedOneIsOnlyConsumed) {
    // Held by pointer so that it can be destroyed halfway through the test: it must live while the
    // next world is built on its data, and is gone before that world polls.
    auto first = std::make_unique<ShopWorld>();
    first->owned({{"wood", "granted-before"}});  // granted, but the game stopped before the store consumed it
    ASSERT_EQ(first->wood.count(), 3);
    ShopWorld next(first.get());
    first.reset();
    EXPECT_EQ(next.wood.count(), 3);

    // The first token is in the ledger the earlier run saved, so it is only consumed. The builder
    // pack adds its 10 wood to the 3 already saved, which makes 13.
    next.owned({{"wood", "granted-before"}, {"builder", "bought-before"}});
    EXPECT_EQ(next.wood.count(), 13) << "the wood of the earlier grant once, and the builder's";
    EXPECT_EQ(next.nails.count(), 4);
    EXPECT_EQ(next.saved_count("drewno"), 13);
    EXPECT_TRUE(next.popup->visible());
    EXPECT_EQ(next.store->consumed_tokens(), (std::vector<std::string>{"granted-before", "bought-before"}));
}

// Without a readable ledger the game cannot tell which tokens were already granted, so it grants
// and consumes nothing, and the purchase stays with the store. The file is left exactly as it was
// found.
TEST(StoreLinkRestart, ALedgerThatCannotBeReadIsKeptAndGrantsNothing) {
    ShopWorld first;
    first.write_file(PurchaseGrants::file_name, "{\"granted\": [not json");
    ShopWorld next(&first);
    next.owned({{"wood", "w"}});
    EXPECT_EQ(next.wood.count(), 0);
    EXPECT_TRUE(next.store->consumed_tokens().empty());
    EXPECT_EQ(next.read_file(PurchaseGrants::file_name), "{\"granted\": [not json");
}

}  // namespace
}  // namespace orvik
