#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/string_hash.hpp"
#include "engine/variant.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_effects.hpp"
#include "game/state/item_lookup.hpp"
#include "game/state/slot_store.hpp"

namespace orvik {

class ClassRegistry;

// The item store ("/root/Manager/ItemsData"): finds item records by id or tool type and
// writes their counts and durabilities to the slot's item file. Its file is read once per run,
// and nothing is written before that read. It also runs the timed item effects; scenes connect
// to the pack grants and the leaderboard submission by name.
class ItemDataContainer : public SlotStore, public ItemLookup {
public:
    ItemDataContainer();
    std::string_view class_name() const override { return "ItemDataContainer"; }

    static void register_class(ClassRegistry& registry);

    // The store of the tree the node is in; null when there is none.
    static ItemDataContainer* of(const Node& node);

    ItemData* get_item_data(std::string_view id) const override;
    // Every record of the tool group, in group order; always empty for `none`.
    std::vector<ItemData*> get_item_by_tool_type(ItemData::TOOL_TYPE type) const;

    // Loads the slot's item file, then starts the level timers. A record repeating the id of an
    // earlier one is logged: only the first of an id is loaded and saved.
    void first_start() override;
    void load_game() override;
    // Set once the slot's file has been read (or found missing); saving waits for it.
    bool gra_wczytana() const { return file().state() == StoreFile::State::read; }

    std::optional<double> seconds_to_next_energy() const { return effects_.seconds_to_next_point(); }
    void fish_event() { effects_.fish_event(); }
    void daj_starter_pack() { effects_.grant(ItemEffects::Pack::starter_pack); }
    void daj_money_pack_1() { effects_.grant(ItemEffects::Pack::money_pack_1); }
    void daj_money_pack_2() { effects_.grant(ItemEffects::Pack::money_pack_2); }
    void daj_money_pack_3() { effects_.grant(ItemEffects::Pack::money_pack_3); }
    void daj_fish_pack() { effects_.grant(ItemEffects::Pack::fish_pack); }
    void daj_vegetables_points_pack() { effects_.grant(ItemEffects::Pack::vegetables_points_pack); }
    void _send_data_to_score_board() { effects_.send_scores(); }

    const Variant& leaderboard_ids() const { return effects_.leaderboard_ids(); }
    void set_leaderboard_ids(const Variant& ids) { effects_.set_leaderboard_ids(ids); }

    // A member of a known item without a numeric count, or with a durability that is not a
    // number; members of ids without a record (items since removed) are not looked at.
    std::string refusal_of(const DictionaryPtr& file) const override;

protected:
    // Applies the file's members in order and stops at the first member of a known item that
    // cannot be taken; members of ids without a record are skipped.
    bool _take(const DictionaryPtr& file, std::string& fault) override;
    std::optional<Variant> _contents(std::string& refusal) const override;

private:
    void _rebuild_index() const;
    void _tell_duplicates() const;

    // id -> first record in group order, rebuilt when the group changes.
    mutable std::unordered_map<std::string, ItemData*, StringHash, std::equal_to<>> index_;
    mutable std::optional<uint64_t> index_version_;
    ItemEffects effects_{*this, *this};
};

}  // namespace orvik
