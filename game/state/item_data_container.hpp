#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/node.hpp"
#include "engine/string_hash.hpp"
#include "engine/variant.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_effects.hpp"

namespace orvik {

// The item store ("/root/Manager/ItemsData"): finds item records by id or tool type and
// writes their counts and durabilities to the slot's item file. It also runs the timed item
// effects; scenes connect to the pack grants and the leaderboard submission by name.
class ItemDataContainer : public Node {
public:
    ItemDataContainer();
    std::string_view class_name() const override { return "ItemDataContainer"; }

    // The store of the tree the node is in; null when there is none.
    static ItemDataContainer* of(const Node& node);

    // The first record of the item group with this id, or null.
    ItemData* get_item_data(std::string_view id) const;
    // Every record of the tool group, in group order; always empty for `none`.
    std::vector<ItemData*> get_item_by_tool_type(ItemData::TOOL_TYPE type) const;

    // Loads the slot's item file, then starts the level timers.
    void first_start();
    void save_game();
    void load_game();

    // The level timers' handlers: regeneration at levels 1 to 5; the 1.0 s one also runs the
    // fish-event clock first.
    void _poziom1() { effects_.regenerate(1); }
    void _poziom2() { effects_.regenerate(2); }
    void _poziom3();
    void _poziom4() { effects_.regenerate(4); }
    void _poziom5() { effects_.regenerate(5); }
    void fish_event() { effects_.fish_event(); }

    void daj_starter_pack() { effects_.grant(ItemEffects::Pack::starter_pack); }
    void daj_money_pack_1() { effects_.grant(ItemEffects::Pack::money_pack_1); }
    void daj_money_pack_2() { effects_.grant(ItemEffects::Pack::money_pack_2); }
    void daj_money_pack_3() { effects_.grant(ItemEffects::Pack::money_pack_3); }
    void daj_fish_pack() { effects_.grant(ItemEffects::Pack::fish_pack); }
    void daj_vegetables_points_pack() { effects_.grant(ItemEffects::Pack::vegetables_points_pack); }

    // Submits the counts of the items named in leaderboard_ids, in group order.
    void _send_data_to_score_board() { effects_.send_scores(); }
    const Dictionary& leaderboard_ids() const { return effects_.leaderboard_ids(); }
    void set_leaderboard_ids(const Dictionary& ids) { effects_.set_leaderboard_ids(ids); }

    const std::string& save_path() const { return save_path_; }
    // Set once the slot's file has been read (or found missing); saving waits for it.
    bool gra_wczytana() const { return gra_wczytana_; }

private:
    // Applies the file's members in order; false at the first member that cannot be taken.
    bool _apply(const Dictionary& file);
    void _rebuild_index() const;

    std::string save_path_;
    bool gra_wczytana_ = false;
    // id -> first record in group order, rebuilt when the group changes.
    mutable std::unordered_map<std::string, ItemData*, StringHash, std::equal_to<>> index_;
    mutable std::optional<uint64_t> index_version_;
    ItemEffects effects_{*this};
};

}  // namespace orvik
