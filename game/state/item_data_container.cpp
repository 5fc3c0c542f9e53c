/*
 * Finds item records through a lazily built id index and moves their counts and durabilities
 * between the records and the slot's file. Lookup, loading and saving all go through
 * `get_item_data`, so they agree on which record stands for an id. Saving is refused until the
 * file state says it was read. Timed effects and pack grants are passed on to the `ItemEffects`
 * member, which uses this object both as its host node and as its item lookup.
 */
#include "game/state/item_data_container.hpp"

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/state/count_math.hpp"
#include "game/state/manager.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

ItemDataContainer::ItemDataContainer() : SlotStore("ItemsData", kItemFile, "ItemData", InTestMode::leaves_file) {}

void ItemDataContainer::register_class(ClassRegistry& registry) {
    registry.add<ItemDataContainer>("ItemDataContainer", "SlotStore")
        .setting("leaderboard_ids", &ItemDataContainer::leaderboard_ids, &ItemDataContainer::set_leaderboard_ids)
        .method("fish_event", &ItemDataContainer::fish_event)
        .method("daj_starter_pack", &ItemDataContainer::daj_starter_pack)
        .method("daj_money_pack_1", &ItemDataContainer::daj_money_pack_1)
        .method("daj_money_pack_2", &ItemDataContainer::daj_money_pack_2)
        .method("daj_money_pack_3", &ItemDataContainer::daj_money_pack_3)
        .method("daj_fish_pack", &ItemDataContainer::daj_fish_pack)
        .method("daj_vegetables_points_pack", &ItemDataContainer::daj_vegetables_points_pack)
        .method("_send_data_to_score_board", &ItemDataContainer::_send_data_to_score_board);
}

ItemDataContainer* ItemDataContainer::of(const Node& node) {
    return child_of<ItemDataContainer>(Manager::of(node), "ItemsData");
}

void ItemDataContainer::_rebuild_index() const {
    index_.clear();
    for (Node* node : tree()->nodes_in_group(ItemData::group)) {
        // `try_emplace` leaves an existing entry alone, so of records sharing an id the first in
        // group order wins.
        if (auto* record = dynamic_cast<ItemData*>(node)) index_.try_emplace(record->id(), record);
    }
    // Without storing the version, each lookup would rebuild the index.
    index_version_ = tree()->group_version(ItemData::group);
}

ItemData* ItemDataContainer::get_item_data(std::string_view id) const {
    if (!tree()) return nullptr;
    // The stored version starts empty and so differs from any real one, which makes the first
    // lookup build the index. The tree check above also covers `_rebuild_index`, which uses the
    // tree without testing it.
    if (index_version_ != tree()->group_version(ItemData::group)) _rebuild_index();
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

void ItemDataContainer::_tell_duplicates() const {
    if (!tree()) return;
    for (Node* node : tree()->nodes_in_group(ItemData::group)) {
        auto* record = dynamic_cast<ItemData*>(node);
        const ItemData* first = record ? get_item_data(record->id()) : nullptr;
        // The lookup returns the first record of an id, so a record that gets back a different one
        // is a repeat; with three records of one id, the second and third are logged.
        if (!first || first == record) continue;
        log::line("ItemData: the record " + record->path() + " repeats the id \"" + record->id() +
                  "\"; only the first, " + first->path() + ", is loaded and saved");
    }
}

std::vector<ItemData*> ItemDataContainer::get_item_by_tool_type(ItemData::TOOL_TYPE type) const {
    std::vector<ItemData*> records;
    // `none` is the default tool type, so without this check the result would hold each record
    // that is not a tool.
    if (!tree() || type == ItemData::TOOL_TYPE::none) return records;
    for (Node* node : tree()->nodes_in_group(ItemData::group)) {
        auto* record = dynamic_cast<ItemData*>(node);
        if (record && record->tool_type == type) records.push_back(record);
    }
    return records;
}

void ItemDataContainer::first_start() {
    _tell_duplicates();
    SlotStore::first_start();
    // The timers start after the load, so the effects work on the player's counts and not on the
    // designers' starting values.
    effects_.start_timers();
}

// The guard against a second read applies only while `_leaves_file()` is false; otherwise each
// call goes on to `SlotStore`.
void ItemDataContainer::load_game() {
    // A second read would put the saved counts over this run's.
    if (!_leaves_file() && gra_wczytana()) {
        log::line("gra nie moze zostac wczytana drugi raz");
        return;
    }
    SlotStore::load_game();
}

std::optional<Variant> ItemDataContainer::_contents(std::string& refusal) const {
    // Before the read the records hold the designers' counts, which must not replace the player's.
    if (!gra_wczytana()) {
        refusal = "nie mozna zapisac, nie było jeszcze proby odczytu";
        return std::nullopt;
    }
    const SceneTree* t = tree();
    // Without a tree nothing is saved either, but `refusal` is left as it came.
    if (!t) return std::nullopt;
    const std::vector<Node*>& records = t->nodes_in_group(ItemData::group);
    Dictionary file;
    file.reserve(records.size());
    for (Node* node : records) {
        const auto* record = dynamic_cast<const ItemData*>(node);
        // Of records sharing an id, the one the load fills is the one saved.
        if (!record || get_item_data(record->id()) != record) continue;
        Dictionary entry;
        entry.reserve(2);
        entry.set("count", record->count());
        entry.set("durability", record->durability);
        file.set(record->id(), Variant::new_dictionary(std::move(entry)));
    }
    return Variant::new_dictionary(std::move(file));
}

namespace {
// Why a known item's member cannot be taken, or empty.
std::string member_fault(const std::string& id, const Variant& value) {
    // A member that is not an object gives a null entry and is reported as lacking its count. The
    // count is judged first, so a member with both faults names only that one.
    const DictionaryPtr& entry = value.as_dictionary();
    const Variant* count = entry ? entry->find("count") : nullptr;
    const Variant* durability = entry ? entry->find("durability") : nullptr;
    const char* problem = !count || !count->is_number()            ? "has no numeric \"count\""
                          : durability && !durability->is_number() ? "has a \"durability\" that is not a number"
                                                                   : nullptr;
    return problem ? "the member \"" + id + "\" " + problem : std::string();
}
}  // namespace

// Uses the same check as `_take` but changes no record, so a file can be judged as a whole
// beforehand.
std::string ItemDataContainer::refusal_of(const DictionaryPtr& file) const {
    for (const auto& [id, value] : *file) {
        if (!get_item_data(id)) continue;
        if (std::string fault = member_fault(id, value); !fault.empty()) return fault;
    }
    return {};
}

bool ItemDataContainer::_take(const DictionaryPtr& file, std::string& fault) {
    for (const auto& [id, value] : *file) {
        ItemData* record = get_item_data(id);
        if (!record) continue;
        fault = member_fault(id, value);
        // Members before the faulty one have already been applied at this point; a caller that
        // wants all or nothing has to ask `refusal_of` first.
        if (!fault.empty()) return false;
        const Dictionary& entry = *value.as_dictionary();
        // A saved 12.9 is cut to 12, and `set_count` then lowers it to 10 if the record's
        // `max_count` is 10.
        record->set_count(count_math::from_value(entry.get("count")));
        // A missing durability keeps the record's present value. One that is there is held to the
        // general range of counts, not to `max_durability`.
        if (const Variant* durability = entry.find("durability"))
            record->durability = count_math::from_value(*durability);
    }
    return true;
}

}  // namespace orvik
