#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"
#include "game/shop/owned_purchases.hpp"

namespace orvik {

class Files;
class Node;

// Which purchases of the store have been granted, by purchase token, kept in the data folder
// beside the slots (purchases belong to the player's store account, not to one slot). A grant
// adds the packs' items and writes them together with its entry here as one save of the slot,
// so after any crash either both are on disk or neither is; the store's purchase is consumed
// only once they are. A purchase the store lists again, in this run or a later one, is then
// never granted twice, and one whose grant did not reach the disk stays owned in the store and
// is granted by a later poll.
class PurchaseGrants {
public:
    static constexpr const char* file_name = "purchase_grants.save";

    // Reads the file of the data folder; no file is a ledger without grants. A file that cannot
    // be read is kept as it is and refuses every grant of the run, so nothing is given twice.
    void load(const Files& files);

    bool has(std::string_view token) const;
    // Granted and written with the items.
    bool on_disk(std::string_view token) const { return has(token) && !unsaved_.contains(std::string(token)); }

    // Adds the items of every purchase it can grant, each purchase with all its packs or not at
    // all, then saves the slot once with these grants and any earlier one not yet on disk.
    // Returns the purchases granted (on disk when on_disk says so); one left out is logged and
    // stays with the store. The purchases are not in the ledger yet.
    std::vector<OwnedPurchase> grant(Node& context, const std::vector<OwnedPurchase>& purchases);

private:
    // Why no purchase can be granted now, or nothing when they can.
    std::string _refusal(Node& context) const;
    // Adds the purchase's items and records it; false (logged) when one of its items has no record.
    bool _grant_one(Node& context, const OwnedPurchase& purchase);
    bool _save(Node& context);
    std::string _text() const;

    Dictionary granted_;  // token -> the pack ids of the purchase (pack_ids_of)
    std::set<std::string, std::less<>> unsaved_;
    bool readable_ = true;
};

}  // namespace orvik
