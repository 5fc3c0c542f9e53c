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
    ASSERT_EQ(store->count("start_connection"), 1);
    connect_store();
    std::vector<std::string> asked;
    for (const RecordedCall& call : store->calls()) {
        if (call.kind != "query_product_details") continue;
        EXPECT_EQ(call.data.get("kind").as_text(), "inapp");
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

    store->disconnected.emit();
    EXPECT_FALSE(billing->is_connect());
    for (const char* id : kPacks) EXPECT_EQ(pack(id).price, "") << id;
}

TEST_F(StoreLinkTest, BuyLaunchesThePurchaseOnlyWhileConnectedAndReady) {
    billing->buy("builder");
    connect_store();
    store->ready = false;
    billing->buy("builder");
    EXPECT_EQ(store->count("purchase"), 0);
    store->ready = true;
    billing->buy("builder");
    ASSERT_EQ(store->count("purchase"), 1);
    EXPECT_EQ(store->calls().back().data.get("id").as_text(), "builder");
}

TEST_F(StoreLinkTest, ThePollAsksForOwnedPurchasesEveryThreeSecondsAndOnEveryUpdate) {
    step_seconds(GooglePlayBilling::poll_seconds * 3 + kFrame);
    EXPECT_EQ(store->count("query_purchases"), 3);  // asked whether or not it is connected
    store->purchases_updated.emit(Variant::new_array());
    EXPECT_EQ(store->count("query_purchases"), 4);
}

TEST_F(StoreLinkTest, AnOwnedPurchaseIsGrantedSavedShownAndReportedBeforeItIsConsumed) {
    connect_store();
    menu->show_menu();
    owned({{"builder", "token-1"}});

    EXPECT_EQ(wood.count(), 10);
    EXPECT_EQ(nails.count(), 4);
    EXPECT_EQ(saved_count("drewno"), 10) << "the grant is on disk before the store hears of it";
    EXPECT_NE(read_file(PurchaseGrants::file_name).find("token-1"), std::string::npos);
    EXPECT_EQ(store->consumed_tokens(), std::vector<std::string>{"token-1"});
    EXPECT_EQ(pack("builder").token, "token-1");
    EXPECT_FALSE(menu->visible());
    EXPECT_TRUE(popup->visible());
    const std::vector<Dictionary> business = business_events();
    ASSERT_EQ(business.size(), 1u);
    EXPECT_EQ(business[0].get("itemId").as_text(), "builder");
    EXPECT_EQ(business[0].get("amount").as_int(), 499);
    EXPECT_EQ(business[0].get("currency").as_text(), "USD");

    store->purchase_consumed.emit("token-1");
    EXPECT_EQ(pack("builder").token, "");
    press(*popup, "SuccesViewCloseButton");
    EXPECT_FALSE(popup->visible());
}

TEST_F(StoreLinkTest, APurchaseListedOrConsumedAgainIsNeverGrantedTwice) {
    owned({{"wood", "t"}});
    // The poll lists it again before its consumption is confirmed, then the notice comes twice.
    owned({{"wood", "t"}});
    store->purchase_consumed.emit("t");
    store->purchase_consumed.emit("t");
    owned({{"wood", "t"}});  // a poll answered before the store forgot it
    EXPECT_EQ(wood.count(), 3);
    EXPECT_EQ(business_events().size(), 0u) << "unpriced: counted without an amount";
    EXPECT_EQ(store->consumed_tokens(), (std::vector<std::string>{"t", "t", "t"}));
}

TEST_F(StoreLinkTest, WhatTheStoreAnswersWithoutAKnownPackOrSuccessIsLeftAlone) {
    owned({{"not_a_pack", "x"}});
    owned({{"wood", "y"}}, 3);
    store->query_purchases_response.emit(Variant("not a response"));
    owned({{"wood", ""}});
    EXPECT_EQ(wood.count(), 0);
    EXPECT_TRUE(store->consumed_tokens().empty());
    EXPECT_TRUE(log.contains("_on_query_purchases_response"));
}

TEST_F(StoreLinkTest, AGrantAtAMaxCountStopsThere) {
    owned({{"energy", "e"}});
    EXPECT_EQ(energy.count(), 100);
}

TEST_F(StoreLinkTest, APackNamingAMissingItemIsNotGivenInPartAndStaysWithTheStore) {
    owned({{"broken", "b"}});
    EXPECT_EQ(coins.count(), 0);
    EXPECT_TRUE(store->consumed_tokens().empty());
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(log.contains("no item record \"no_such_item\""));
}

TEST_F(StoreLinkTest, AGrantWhoseSaveFailsIsConsumedOnlyOnceALaterPollGetsItOnDisk) {
    files.fail_step(1);  // the first write of the grant's save
    owned({{"wood", "w"}});
    EXPECT_EQ(wood.count(), 3);
    EXPECT_TRUE(store->consumed_tokens().empty());
    EXPECT_FALSE(file_exists(PurchaseGrants::file_name));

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
    after_a_crash.load(files);
    EXPECT_TRUE(after_a_crash.has("w"));
    EXPECT_TRUE(store->consumed_tokens().empty());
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
    auto first = std::make_unique<ShopWorld>();
    first->owned({{"wood", "granted-before"}});  // granted, but the game stopped before the store consumed it
    ASSERT_EQ(first->wood.count(), 3);
    ShopWorld next(first.get());
    first.reset();
    EXPECT_EQ(next.wood.count(), 3);

    next.owned({{"wood", "granted-before"}, {"builder", "bought-before"}});
    EXPECT_EQ(next.wood.count(), 13) << "the wood of the earlier grant once, and the builder's";
    EXPECT_EQ(next.nails.count(), 4);
    EXPECT_EQ(next.saved_count("drewno"), 13);
    EXPECT_TRUE(next.popup->visible());
    EXPECT_EQ(next.store->consumed_tokens(), (std::vector<std::string>{"granted-before", "bought-before"}));
}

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
