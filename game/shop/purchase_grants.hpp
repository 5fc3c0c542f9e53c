#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace orvik {

class Files;
class Node;
class PurchaseData;

// Which purchases of the store have been granted, by purchase token, kept in the data folder
// beside the slots (purchases belong to the player's store account, not to one slot). A grant
// adds the pack's items and writes them together with its entry here as one save of the slot,
// so after any crash either both are on disk or neither is; the store's purchase is consumed
// only once they are. A purchase the store lists again, in this run or a later one, is then
// never granted twice, and one whose grant did not reach the disk stays owned in the store and
// is granted by a later poll.
class PurchaseGrants {
public:
    static constexpr const char* file_name = "purchase_grants.save";

    enum class Grant {
        granted,  // the items were added (and are on disk when on_disk says so)
        refused,  // nothing was added; the purchase stays with the store (logged)
    };

    // Reads the file of the data folder; no file is a ledger without grants. A file that cannot
    // be read is kept as it is and refuses every grant of the run, so nothing is given twice.
    void load(const Files& files);

    bool has(std::string_view token) const;
    // Granted and written with the items.
    bool on_disk(std::string_view token) const { return has(token) && !unsaved_.contains(std::string(token)); }

    // Adds each entry's count to its item and saves the slot with this grant as one.
    Grant grant(Node& context, const std::string& token, const PurchaseData& pack);
    // Writes the grants whose save failed again, with the slot; true once none is left.
    bool save_again(Node& context);

private:
    bool _save(Node& context);
    std::string _text() const;

    Dictionary granted_;  // token -> pack id
    std::set<std::string, std::less<>> unsaved_;
    bool readable_ = true;
};

}  // namespace orvik
