#include "game/shop/purchase_grants.hpp"

#include "engine/json.hpp"
#include "engine/json_file.hpp"
#include "engine/log.hpp"
#include "game/shop/purchase_data.hpp"
#include "game/shop/purchase_item_data.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/manager.hpp"
#include "game/state/save_batch.hpp"

namespace orvik {

namespace {
constexpr const char* kTag = "PurchaseGrants";

struct Entry {
    ItemData* record;
    int64_t count;
};

std::string refused_line(const std::string& what, const std::string& why) {
    return std::string(kTag) + ": " + what + " is not granted now, and stays with the store: " + why;
}

// The purchases a line names: the packs of one, or how many.
std::string named(const std::vector<OwnedPurchase>& purchases) {
    return purchases.size() == 1 ? pack_ids_of(purchases.front()) : std::to_string(purchases.size()) + " purchases";
}
}  // namespace

void PurchaseGrants::load(const Files& files) {
    granted_ = Dictionary();
    unsaved_.clear();
    readable_ = true;
    const JsonFileRead read = read_json_line(files, file_name);
    if (read.status == JsonFileRead::Status::Missing) return;
    const DictionaryPtr& top = read.value.as_dictionary();
    const DictionaryPtr granted = top ? top->get("granted").as_dictionary() : nullptr;
    if (!granted) {
        readable_ = false;
        log::line(std::string(kTag) + ": " + file_name + " cannot be read; it is kept, and no purchase is " +
                  "granted in this run: the store keeps them until it can be read");
        return;
    }
    granted_ = *granted;
    log::line(std::string(kTag) + ": load");
}

bool PurchaseGrants::has(std::string_view token) const { return !granted_.get(token).is_null(); }

std::vector<OwnedPurchase> PurchaseGrants::grant(Node& context, const std::vector<OwnedPurchase>& purchases) {
    std::vector<OwnedPurchase> granted;
    if (!purchases.empty()) {
        const std::string why = _refusal(context);
        if (!why.empty()) {
            log::line(refused_line(named(purchases), why));
        } else {
            for (const OwnedPurchase& purchase : purchases) {
                if (_grant_one(context, purchase)) granted.push_back(purchase);
            }
        }
    }
    // One save for the whole listing: a save syncs the disk several times, and a listing may
    // hold hundreds of purchases.
    if (!unsaved_.empty() && !_save(context) && !granted.empty()) {
        log::line(std::string(kTag) + ": the grant of " + named(granted) + " is not on disk yet; the store " +
                  "keeps the purchase until it is");
    }
    return granted;
}

std::string PurchaseGrants::_refusal(Node& context) const {
    if (!readable_) return std::string(file_name) + " cannot be read";
    Manager* manager = Manager::of(context);
    ItemDataContainer* items = ItemDataContainer::of(context);
    if (!manager || !items) return "no game in play";
    // A slot whose item file is not written in this run (test mode, or a file that could not be
    // read) would lose the items at the next start while the store forgets the purchase.
    if (!manager->take_save().holds(items->save_path())) return "the item file is not saved in this run";
    return {};
}

bool PurchaseGrants::_grant_one(Node& context, const OwnedPurchase& purchase) {
    ItemDataContainer& items = *ItemDataContainer::of(context);
    // All the packs or nothing: a paid purchase is not given in part.
    std::vector<Entry> entries;
    for (const PurchaseData* pack : purchase.packs) {
        for (const auto& child : pack->children()) {
            const auto* item = dynamic_cast<const PurchaseItemData*>(child.get());
            if (!item) continue;
            ItemData* record = items.get_item_data(item->item_id);
            if (!record) {
                log::line(refused_line(pack_ids_of(purchase), "no item record \"" + item->item_id + "\""));
                return false;
            }
            entries.push_back({record, item->count});
        }
    }
    for (const Entry& entry : entries) {
        if (entry.count > 0) entry.record->add(entry.count);
    }
    granted_.set(purchase.token, pack_ids_of(purchase));
    unsaved_.insert(purchase.token);
    log::line(std::string(kTag) + ": granted " + pack_ids_of(purchase) + ", token " + purchase.token);
    return true;
}

bool PurchaseGrants::_save(Node& context) {
    Manager* manager = Manager::of(context);
    if (!manager) return false;
    // From now on every save of the slot carries the ledger, so an autosave that comes before
    // this save succeeds cannot write the pack's items without it.
    manager->keep_with_every_save(file_name, _text(), std::string(kTag) + ": save");
    if (!manager->write_now(manager->take_save())) return false;
    unsaved_.clear();
    return true;
}

std::string PurchaseGrants::_text() const {
    Dictionary top;
    top.set("granted", Variant::new_dictionary(granted_));
    return to_json(Variant::new_dictionary(std::move(top)));
}

}  // namespace orvik
