#include "game/state/item_data_container.hpp"

#include "engine/files.hpp"
#include "engine/global_service.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/state/manager.hpp"
#include "game/state/save_file.hpp"

namespace orvik {

namespace {
constexpr const char* kRefused = "nie mozna zapisac, nie było jeszcze proby odczytu";
}  // namespace

ItemDataContainer::ItemDataContainer() : Node("ItemsData") {}

ItemDataContainer* ItemDataContainer::of(const Node& node) { return child_of<ItemDataContainer>(Manager::of(node), "ItemsData"); }

void ItemDataContainer::_rebuild_index() const {
    index_.clear();
    for (Node* node : tree()->nodes_in_group(ItemData::group)) {
        if (auto* record = dynamic_cast<ItemData*>(node)) index_.try_emplace(record->id(), record);
    }
    index_version_ = tree()->group_version(ItemData::group);
}

ItemData* ItemDataContainer::get_item_data(std::string_view id) const {
    if (!tree()) return nullptr;
    if (index_version_ != tree()->group_version(ItemData::group)) _rebuild_index();
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

std::vector<ItemData*> ItemDataContainer::get_item_by_tool_type(ItemData::TOOL_TYPE type) const {
    std::vector<ItemData*> records;
    if (!tree() || type == ItemData::TOOL_TYPE::none) return records;
    for (Node* node : tree()->nodes_in_group(ItemData::group)) {
        auto* record = dynamic_cast<ItemData*>(node);
        if (record && record->tool_type == type) records.push_back(record);
    }
    return records;
}

void ItemDataContainer::first_start() {
    const Manager* manager = Manager::of(*this);
    save_path_ = slot_file_name(kItemFile, manager ? manager->save_slot : "");
    load_game();
    effects_.start_timers();
}

void ItemDataContainer::_poziom3() {
    fish_event();
    effects_.regenerate(3);
}

void ItemDataContainer::save_game() {
    if (Manager::test_mode_of(*this)) return;
    if (!gra_wczytana_) {
        log::line(kRefused);
        return;
    }
    const Files* files = files_of(*this);
    if (!files) return;
    const std::vector<Node*>& records = tree()->nodes_in_group(ItemData::group);
    Dictionary file;
    file.reserve(records.size());
    for (Node* node : records) {
        const auto* record = dynamic_cast<const ItemData*>(node);
        if (!record) continue;
        Dictionary entry;
        entry.reserve(2);
        entry.set("count", record->count());
        entry.set("durability", record->durability);
        file.set(record->id(), Variant::new_dictionary(std::move(entry)));
    }
    if (files->write_line(save_path_, to_json(Variant::new_dictionary(std::move(file))))) log::line("ItemData: save");
}

void ItemDataContainer::load_game() {
    if (Manager::test_mode_of(*this)) return;
    if (gra_wczytana_) {
        log::line("gra nie moze zostac wczytana drugi raz");
        return;
    }
    const Files* files = files_of(*this);
    if (!files) return;
    const SaveFileRead read = read_save_object(*files, save_path_);
    switch (read.status) {
    case SaveFileRead::Status::Missing:
        gra_wczytana_ = true;
        return;
    case SaveFileRead::Status::Damaged:
        // gra_wczytana stays false, so no save of this run can overwrite the file.
        log::line("ItemData: cannot read " + save_path_ + ": " + read.reason);
        return;
    case SaveFileRead::Status::Loaded:
        if (!_apply(*read.object)) return;
        gra_wczytana_ = true;
        log::line("ItemData: load");
        return;
    }
}

bool ItemDataContainer::_apply(const Dictionary& file) {
    for (const auto& [id, value] : file) {
        const DictionaryPtr& entry = value.as_dictionary();
        const Variant* count = entry ? entry->find("count") : nullptr;
        const Variant* durability = entry ? entry->find("durability") : nullptr;
        const char* fault = !count || !count->is_number()           ? "has no numeric \"count\""
                            : durability && !durability->is_number() ? "has a \"durability\" that is not a number"
                                                                     : nullptr;
        if (fault) {
            log::line("ItemData: cannot read " + save_path_ + ": the member \"" + id + "\" " + fault);
            return false;
        }
        ItemData* record = get_item_data(id);
        if (!record) continue;  // an item since removed from the game
        record->set_count(count->as_int());
        if (durability) record->durability = durability->as_int();
    }
    return true;
}

}  // namespace orvik
