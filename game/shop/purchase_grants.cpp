#include "game/shop/purchase_grants.hpp"

#include <vector>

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

PurchaseGrants::Grant PurchaseGrants::grant(Node& context, const std::string& token, const PurchaseData& pack) {
    const std::string refused = std::string(kTag) + ": " + pack.id + " is not granted now, and stays with the store: ";
    if (!readable_) {
        log::line(refused + file_name + " cannot be read");
        return Grant::refused;
    }
    Manager* manager = Manager::of(context);
    ItemDataContainer* items = ItemDataContainer::of(context);
    if (!manager || !items) {
        log::line(refused + "no game in play");
        return Grant::refused;
    }
    // All the pack or nothing: a paid pack is not given in part.
    std::vector<Entry> entries;
    for (const auto& child : pack.children()) {
        const auto* item = dynamic_cast<const PurchaseItemData*>(child.get());
        if (!item) continue;
        ItemData* record = items->get_item_data(item->item_id);
        if (!record) {
            log::line(refused + "no item record \"" + item->item_id + "\"");
            return Grant::refused;
        }
        entries.push_back({record, item->count});
    }
    // A slot whose item file is not written in this run (test mode, or a file that could not be
    // read) would lose the items at the next start while the store forgets the purchase.
    if (!manager->take_save().holds(items->save_path())) {
        log::line(refused + "the item file is not saved in this run");
        return Grant::refused;
    }
    for (const Entry& entry : entries) {
        if (entry.count > 0) entry.record->add(entry.count);
    }
    granted_.set(token, pack.id);
    unsaved_.insert(token);
    log::line(std::string(kTag) + ": granted " + pack.id + ", token " + token);
    if (!_save(context)) {
        log::line(std::string(kTag) + ": the grant of " + pack.id + " is not on disk yet; the store keeps the " +
                  "purchase until it is");
    }
    return Grant::granted;
}

bool PurchaseGrants::save_again(Node& context) { return unsaved_.empty() || _save(context); }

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
