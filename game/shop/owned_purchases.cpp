/*
 * Turns the store's untyped owned-purchases response into OwnedPurchase records matched against
 * the catalogue's packs, and joins pack ids into one text. A response of the wrong shape gives an
 * empty list instead of an error. The pack pointers are borrowed from the catalogue.
 */
#include "game/shop/owned_purchases.hpp"

#include <set>

#include "game/shop/purchase_data.hpp"
#include "plugins/billing_client.hpp"

namespace orvik {

std::vector<OwnedPurchase> owned_purchases_of(const Variant& response, const OrderedRecordMap<PurchaseData>& packs) {
    const DictionaryPtr& fields = response.as_dictionary();
    const Variant status = fields ? fields->get("status") : Variant();
    // A number here also proves that fields is not null, which the next line relies on.
    if (!status.is_number() || status.as_int() != BillingClient::status_ok) return {};
    const ArrayPtr& listed = fields->get("purchases").as_array();
    if (!listed) return {};
    std::vector<OwnedPurchase> owned;
    std::set<std::string, std::less<>> tokens;
    for (const Variant& entry : *listed) {
        const DictionaryPtr& data = entry.as_dictionary();
        const ArrayPtr& products = data ? data->get("products").as_array() : nullptr;
        OwnedPurchase purchase{data ? data->get("purchase_token").as_text() : std::string(), {}, {}};
        if (!products || purchase.token.empty() || tokens.contains(purchase.token)) continue;
        for (const Variant& product : *products) {
            if (PurchaseData* pack = packs.find(product.as_text())) {
                purchase.packs.push_back(pack);
            } else {
                purchase.unknown_products.push_back(product.as_text());
            }
        }
        if (purchase.packs.empty()) continue;
        // Recorded only once the purchase is kept, so a skipped entry does not block a later one
        // with its token.
        tokens.insert(purchase.token);
        owned.push_back(std::move(purchase));
    }
    return owned;
}

std::string comma_joined(const std::vector<std::string>& texts) {
    std::string joined;
    // The comma depends on what is joined so far: "a" and "b" give "a,b", while a leading empty
    // text gets none.
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ",") + text;
    return joined;
}

std::string pack_ids_of(const OwnedPurchase& purchase) {
    std::vector<std::string> ids;
    for (const PurchaseData* pack : purchase.packs) ids.push_back(pack->id);
    return comma_joined(ids);
}

}  // namespace orvik
