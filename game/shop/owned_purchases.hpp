#pragma once

#include <string>
#include <vector>

#include "engine/variant.hpp"
#include "game/catalogue/ordered_record_map.hpp"

namespace orvik {

class PurchaseData;

// One purchase the store lists as owned: its token and the packs of its products. A purchase
// may hold several products, and is paid for as a whole.
struct OwnedPurchase {
    std::string token;
    std::vector<PurchaseData*> packs;           // in the order the store lists the products
    std::vector<std::string> unknown_products;  // products no pack of the catalogue sells
};

// The purchases of a successful owned-purchases response ({"status", "purchases"}) that name at
// least one pack, each token once, in the store's order; none when the response is a failure or
// not one. Entries without a token or a list of products are left out.
std::vector<OwnedPurchase> owned_purchases_of(const Variant& response, const OrderedRecordMap<PurchaseData>& packs);

// The texts joined by commas.
std::string comma_joined(const std::vector<std::string>& texts);
// The purchase's pack ids, comma_joined: what the ledger records and the log lines name.
std::string pack_ids_of(const OwnedPurchase& purchase);

}  // namespace orvik
