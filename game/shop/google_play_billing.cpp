/*
 * Turns the store's listing of owned purchases into granted packs and then has the store consume
 * them. The poll timer and the store's update signal both ask for a listing, and its response is
 * the one place where purchases are granted, so a step that did not succeed is taken up again with
 * a later response. grants_ remembers which tokens were granted and which of those are on disk.
 * The catalogue's PurchaseData records are shared state: they carry the store's prices, and a
 * token while a consumption is under way.
 */
#include "game/shop/google_play_billing.hpp"

#include <vector>

#include "engine/class_registry.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/timer.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/shop/google_play_billing_plugin.hpp"
#include "game/shop/owned_purchases.hpp"
#include "game/shop/purchase_data.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/node_files.hpp"
#include "plugins/billing_client.hpp"

namespace orvik {

namespace {
// The catalogue's purchase records, or none before the catalogue is there.
const OrderedRecordMap<PurchaseData>* purchases_of(const Node& node) {
    DataManager* data = DataManager::of(node);
    return data ? &Catalogue::of(*data).all<PurchaseData>() : nullptr;
}

// A field the store gives as text, or as a whole number that has been read as a real.
std::string digits_of(const Variant& value) {
    // Text passes through unchanged, and a value that is neither text nor number gives an empty
    // string.
    if (value.is_text()) return value.as_text();
    if (value.is_number()) return number_text(value.as_real());
    return {};
}
}  // namespace

GooglePlayBilling::GooglePlayBilling() : Node("GooglePlayBilling") {
    // The timer is only set up here; _ready starts it once payment_ is settled.
    poll_ = &make_child<Timer>(poll_timer_name);
    poll_->set_wait_time(poll_seconds);
    poll_->timeout.connect(*this, [this] { _query_purchases(); });
}

void GooglePlayBilling::register_class(ClassRegistry& registry) {
    registry.add<GooglePlayBilling>("GooglePlayBilling", "Node")
        .method("buy", {MethodInfo::Arg::Text}, [](GooglePlayBilling& billing, const std::vector<Variant>& args) {
            // A call without arguments becomes an empty id instead of reading past the end of the
            // list.
            billing.buy(args.empty() ? std::string() : args.front().as_text());
            return Variant();
        });
}

void GooglePlayBilling::_ready() {
    // Loaded before the connection starts, so that the first listing can already tell a purchase
    // granted in an earlier run from a new one.
    if (const Files* files = files_of(*this)) grants_.load(*files);
    GooglePlayBillingPlugin* plugin = GooglePlayBillingPlugin::of(*this);
    payment_ = plugin ? plugin->client() : nullptr;
    if (payment_) {
        // The signals are connected first, so that an answer given while the connection starts is
        // not missed.
        _subscribe();
        payment_->start_connection();
    } else {
        log::line(
            "GooglePlayBilling: in-app purchase support is not enabled on this platform; purchases will not work");
    }
    // Runs without a client too; _query_purchases then does nothing.
    poll_->start();
}

// Needs a non-null payment_, which _ready checks before the call.
void GooglePlayBilling::_subscribe() {
    BillingClient& client = *payment_;
    client.connected.connect(*this, [this] { _on_connected(); });
    client.disconnected.connect(*this, [this] { _on_disconnected(); });
    // The update's own content is ignored: it only prompts a fresh listing, so purchases made now
    // and purchases left from before take the same path.
    client.purchases_updated.connect(*this, [this](const Variant&) { _query_purchases(); });
    client.purchase_error.connect(*this, [](int id, const std::string& message) {
        log::line("_on_purchase_error, id: " + std::to_string(id) + ", message: " + message);
    });
    client.product_details_query_completed.connect(
        *this, [this](const Variant& details) { _on_product_details_query_completed(details); });
    client.purchase_acknowledged.connect(*this, [](const std::string&) { log::line("_on_purchase_acknowledged"); });
    client.purchase_consumed.connect(*this, [this](const std::string& token) { _on_purchase_consumed(token); });
    client.purchase_consumption_error.connect(*this, [](int id, const std::string& message, const std::string&) {
        log::line("_on_purchase_consumption_error, id: " + std::to_string(id) + ", message: " + message);
    });
    client.query_purchases_response.connect(
        *this, [this](const Variant& response) { _on_query_purchases_response(response); });
    // The connection, details and acknowledgement errors change nothing: the poll asks again.
}

// Only starts the purchase. The packs are granted later, when the purchase turns up in a listing.
void GooglePlayBilling::buy(const std::string& purchase_id) {
    if (!payment_ || !is_connect_ || !payment_->is_ready()) {
        log::line("GooglePlayBilling: the store is not connected; " + purchase_id + " is not bought");
        return;
    }
    payment_->purchase(purchase_id);
}

void GooglePlayBilling::_query_purchases() {
    if (payment_) payment_->query_purchases(BillingClient::in_app);
}

// Reached only through the client's signal, so payment_ is set. The flag comes before the
// catalogue check, so a missing catalogue costs the prices but does not block buy().
void GooglePlayBilling::_on_connected() {
    is_connect_ = true;
    const auto* purchases = purchases_of(*this);
    if (!purchases) return;
    for (const auto& [id, pack] : *purchases) payment_->query_product_details({id}, BillingClient::in_app);
}

// Clears the price texts, which the details queries of the next connection fill again. Currency
// and micros keep their last values.
void GooglePlayBilling::_on_disconnected() {
    is_connect_ = false;
    if (const auto* purchases = purchases_of(*this)) {
        for (const auto& [id, pack] : *purchases) pack->price.clear();
    }
}

void GooglePlayBilling::_on_product_details_query_completed(const Variant& details) {
    const auto* purchases = purchases_of(*this);
    const ArrayPtr& list = details.as_array();
    if (!purchases || !list) return;
    for (const Variant& entry : *list) {
        const DictionaryPtr& fields = entry.as_dictionary();
        PurchaseData* pack = fields ? purchases->find(fields->get("id").as_text()) : nullptr;
        const DictionaryPtr& price = pack ? fields->get("one_time_purchase_details").as_dictionary() : nullptr;
        // One check covers three cases: an entry that is no dictionary, an id the catalogue does
        // not have, and details without a one-time price. The other entries are still read.
        if (!price) continue;
        pack->price = price->get("formatted_price").as_text();
        pack->currency = price->get("price_currency_code").as_text();
        pack->micros = digits_of(price->get("price_amount_micros"));
    }
}

// Sorts the listing into purchases to grant and purchases to consume, grants the first, then
// consumes what is on disk. Each stage finishes for the whole listing before the next begins.
void GooglePlayBilling::_on_query_purchases_response(const Variant& response) {
    log::line("_on_query_purchases_response");
    const auto* packs = purchases_of(*this);
    if (!packs) return;
    // The listing is read into purchases of our own first: the store's list may change while grants run.
    std::vector<OwnedPurchase> to_grant;
    std::vector<OwnedPurchase> to_consume;
    for (OwnedPurchase& purchase : owned_purchases_of(response, *packs)) {
        if (!purchase.unknown_products.empty()) {
            // Granting the packs we know would consume the rest of what was paid for with them.
            log::line("GooglePlayBilling: the purchase " + purchase.token + " also holds products the game " +
                      "does not sell (" + comma_joined(purchase.unknown_products) + "); it stays with the store");
            continue;
        }
        // A purchase granted before but still listed is only consumed, not granted twice. With "a"
        // granted earlier and "b" new, to_grant holds b and to_consume holds a and b. The copy
        // must come before the move on the next line, which empties the purchase.
        if (!grants_.has(purchase.token)) to_grant.push_back(purchase);
        to_consume.push_back(std::move(purchase));
    }
    // Listeners hear only of purchases that grant() returns, once for each pack, so a purchase of
    // two packs emits twice with the same token.
    for (const OwnedPurchase& granted : grants_.grant(*this, to_grant)) {
        for (PurchaseData* pack : granted.packs) purchase_done.emit(granted.token, pack);
    }
    // Consumed only once its grant is on disk, so the store never forgets a purchase the
    // player has not got for good.
    for (const OwnedPurchase& purchase : to_consume) {
        // A purchase skipped here stays with the store and is looked at again with the next
        // listing.
        if (!grants_.on_disk(purchase.token)) continue;
        // Set before the consume call, because _on_purchase_consumed finds the packs by this token
        // and its answer may come at any time after the request.
        for (PurchaseData* pack : purchase.packs) pack->token = purchase.token;
        payment_->consume_purchase(purchase.token);
    }
}

void GooglePlayBilling::_on_purchase_consumed(const std::string& token) {
    const auto* purchases = purchases_of(*this);
    if (!purchases) return;
    // The loop does not stop at the first match, since one purchase may hold several packs and
    // each of them carries its token.
    for (const auto& [id, pack] : *purchases) {
        if (pack->token == token) {
            pack->token.clear();
            log::line("GooglePlayBilling: consumed " + id);
        }
    }
}

}  // namespace orvik
