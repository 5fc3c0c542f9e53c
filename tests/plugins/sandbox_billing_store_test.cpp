/*
 * Checks the sandbox store from connection through purchase and consumption, using the real
 * dialogue and a real purchases file. Requests are made on the store, frames are stepped to
 * release the answers, and each notification is recorded as text in one list. What the player owns
 * lives in the file in the data folder, so a second store on that folder sees the same purchases.
 * Damaged or odd file content must survive whatever the store does.
 */
#include "plugins/sandbox_billing_store.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

// A screen, the sandbox store under a host node on a fresh data folder, selling two products,
// and every notification it gives written down in order as text.
class SandboxStoreTest : public ::testing::Test {
protected:
    SandboxStoreTest() {
        tree.set_current_scene(std::make_unique<Node2D>("Screen"));
        store = make_store();
    }

    // Can be called again to play the next run of the program: host and files are the same, and
    // the new store reports into the same list.
    std::unique_ptr<SandboxBillingStore> make_store() {
        // The last field is the price in millionths of the currency unit, as text: $4.99 is
        // 4990000 and 0,99 zł is 990000.
        auto made = std::make_unique<SandboxBillingStore>(
            host, files,
            std::vector<SandboxBillingStore::Product>{{"pack_a", "$4.99", "USD", "4990000"},
                                                      {"pack_b", "0,99 zł", "PLN", "990000"}});
        BillingClient& client = *made;
        client.connected.connect([this] { heard.emplace_back("connected"); });
        client.purchases_updated.connect([this](const Variant& list) { heard.push_back("updated " + to_json(list)); });
        client.purchase_error.connect([this](int id, const std::string& m) {
            heard.push_back("purchase error " + std::to_string(id) + " " + m);
        });
        client.product_details_query_completed.connect(
            [this](const Variant& list) { heard.push_back("details " + to_json(list)); });
        client.purchase_consumed.connect([this](const std::string& token) { heard.push_back("consumed " + token); });
        client.purchase_consumption_error.connect([this](int id, const std::string&, const std::string& token) {
            heard.push_back("consumption error " + std::to_string(id) + " " + token);
        });
        client.query_purchases_response.connect([this](const Variant& r) { heard.push_back("owned " + to_json(r)); });
        return made;
    }
    void frame() { tree.step(1.0 / 60.0); }
    // Connects and empties what was heard.
    void connect() {
        store->start_connection();
        frame();
        heard.clear();
    }
    // Buys the product through the dialogue and gives its token.
    std::string buy(const std::string& id) {
        store->purchase(id);
        SandboxPurchaseDialog* dialog = store->dialog();
        // No dialogue means the purchase was not offered, and the empty token tells the caller so.
        if (!dialog) return {};
        // Emits the button's signal directly, so the layout of the dialogue and pointer handling
        // play no part.
        dialog->get_node_as<Button>("Buy")->pressed.emit();
        frame();
        // The token is read from the file, where the newest purchase is the last entry. The
        // results are not checked on the way, so this helper suits only purchases that are
        // expected to succeed.
        const std::optional<Variant> owned = parse_json_file(*files.read_text(SandboxBillingStore::owned_file));
        return owned->as_dictionary()
            ->get("purchases")
            .as_array()
            ->back()
            .as_dictionary()
            ->get("purchase_token")
            .as_text();
    }

    LogCapture log;
    testing::TempDir temp;
    Files files{temp / "data", temp / "shared"};
    SceneTree tree;
    Node& host = tree.root().make_child<Node>("Host");
    std::unique_ptr<SandboxBillingStore> store;
    std::vector<std::string> heard;
};

TEST_F(SandboxStoreTest, EveryAnswerComesOnALaterFrame) {
    store->start_connection();
    EXPECT_TRUE(heard.empty());
    // Starting the connection is not enough; the store counts as ready only once the frame that
    // reports "connected" has run.
    EXPECT_FALSE(store->is_ready());
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"connected"});
    EXPECT_TRUE(store->is_ready());
    heard.clear();
    store->query_product_details({"pack_b"}, BillingClient::in_app);
    // A product the store does not sell gives an empty list, not an error. Both answers arrive in
    // the same frame, in the order asked.
    store->query_product_details({"not_sold"}, BillingClient::in_app);
    EXPECT_TRUE(heard.empty());
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         R"(details [{"id":"pack_b","one_time_purchase_details":{"formatted_price":"0,99 zł",)"
                         R"("price_currency_code":"PLN","price_amount_micros":"990000"}}])",
                         "details []"}));
}

TEST_F(SandboxStoreTest, APurchaseConfirmedOnTheDialogueIsOwnedUntilConsumed) {
    connect();
    const std::string token = buy("pack_a");
    ASSERT_FALSE(token.empty());
    ASSERT_EQ(heard.size(), 1u);
    // The token differs from purchase to purchase as far as this case knows, so the expected text
    // is built from the one just read.
    EXPECT_EQ(heard[0], R"(updated [{"products":["pack_a"],"purchase_token":")" + token + R"("}])");
    EXPECT_EQ(store->dialog(), nullptr);

    // A store of the next run on the same data folder still lists it.
    store = make_store();
    connect();
    store->query_purchases(BillingClient::in_app);
    frame();
    EXPECT_EQ(heard.back(),
              R"(owned {"status":0,"purchases":[{"products":["pack_a"],"purchase_token":")" + token + R"("}]})");

    heard.clear();
    store->consume_purchase(token);
    // Asked twice before a frame runs: the first request removes the purchase, so the second finds
    // nothing to consume and gets error 8 with the same token.
    store->consume_purchase(token);
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"consumed " + token, "consumption error 8 " + token}));
    store->query_purchases(BillingClient::in_app);
    frame();
    EXPECT_EQ(heard.back(), R"(owned {"status":0,"purchases":[]})");
}

TEST_F(SandboxStoreTest, ACancelledOrRefusedPurchaseIsAnErrorAndOwnsNothing) {
    connect();
    store->purchase("pack_a");
    store->dialog()->get_node_as<Button>("Cancel")->pressed.emit();
    // Asked before the cancellation has been reported; one frame then delivers both errors in
    // order, 1 for the player's choice and 4 for the unknown product.
    store->purchase("not_sold");
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"purchase error 1 the player cancelled",
                                               "purchase error 4 the store does not sell not_sold"}));
    // The file is not even created, since nothing was bought.
    EXPECT_FALSE(files.exists(SandboxBillingStore::owned_file));
}

TEST_F(SandboxStoreTest, ADamagedPurchasesFileIsKeptAndNothingIsBoughtOverIt) {
    connect();
    // Written after connecting, so the store has to notice the damage when it handles the purchase
    // and the query.
    ASSERT_TRUE(files.write_line(SandboxBillingStore::owned_file, "{\"purchases\": oops"));
    store->purchase("pack_a");
    store->dialog()->get_node_as<Button>("Buy")->pressed.emit();
    store->query_purchases(BillingClient::in_app);
    frame();
    EXPECT_EQ(heard.front(), "purchase error 4 the store's purchases cannot be read");
    // The query still gets its answer, with status 4 and an empty list, so a caller has to look at
    // the status to tell this from owning nothing.
    EXPECT_EQ(heard.back(), R"(owned {"status":4,"purchases":[]})");
    // Unchanged down to the last character; the line end comes from write_line above.
    EXPECT_EQ(*files.read_text(SandboxBillingStore::owned_file), "{\"purchases\": oops\n");
}

TEST_F(SandboxStoreTest, WhatThePurchasesFileHoldsThatIsNoPurchaseIsLoggedAndKeptThroughItsWrites) {
    // Written without spaces, the way the store writes JSON, so the same text can be searched for
    // in the log and in the file.
    const std::string odd = R"({"products":["pack_a"]})";  // no token
    // Three entries: an object without a token, a bare text, and a whole purchase that carries an
    // unknown key.
    ASSERT_TRUE(files.write_line(SandboxBillingStore::owned_file,
                                 R"({"note":"kept","purchases":[)" + odd + R"(,"text",)" +
                                     R"({"products":["pack_b"],"purchase_token":"t","extra":1}]})"));
    connect();
    store->query_purchases(BillingClient::in_app);
    // The second query gives the same list but must not log the odd entry again.
    store->query_purchases(BillingClient::in_app);
    frame();
    const std::string listed =
        R"(owned {"status":0,"purchases":[{"products":["pack_b"],"purchase_token":"t","extra":1}]})";
    // Only the whole purchase is listed, and its unknown key comes along.
    EXPECT_EQ(heard, (std::vector<std::string>{listed, listed}));
    const auto& lines = log.lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [&odd](const std::string& line) { return line.find(odd + " is no purchase") != std::string::npos; }),
              1)
        << "once a run";

    const std::string bought = buy("pack_a");
    // Takes out the purchase that was in the file from the start, so the final text shows an
    // addition and a removal together.
    store->consume_purchase("t");
    frame();
    // The note and both odd entries keep their places, pack_b is gone, and the new purchase stands
    // at the end.
    EXPECT_EQ(*files.read_text(SandboxBillingStore::owned_file),
              R"({"note":"kept","purchases":[)" + odd + R"(,"text",{"products":["pack_a"],"purchase_token":")" +
                  bought + "\"}]}\n");
}

TEST_F(SandboxStoreTest, TheProductFileGivesItsWholeEntriesOnly) {
    // Entry b gives its amount as a number, which is accepted and turned into text. Entry c fails
    // because "3.00" is not a whole number, and d lacks both currency and amount.
    temp.write("products.json", R"({"products": [
        {"id": "a", "formatted_price": "$1.00", "price_currency_code": "USD", "price_amount_micros": "1000000"},
        {"id": "b", "formatted_price": "$2.00", "price_currency_code": "USD", "price_amount_micros": 2000000},
        {"id": "c", "formatted_price": "$3.00", "price_currency_code": "USD", "price_amount_micros": "3.00"},
        {"id": "d", "formatted_price": "$4.00"}]})");
    const std::vector<SandboxBillingStore::Product> products =
        SandboxBillingStore::read_products(temp / "products.json");
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[1].micros, "2000000");
    EXPECT_TRUE(log.contains("is left out"));
    // A missing file gives an empty list, so a caller need not look for the file first.
    EXPECT_TRUE(SandboxBillingStore::read_products(temp / "none.json").empty());
}

}  // namespace
}  // namespace orvik
