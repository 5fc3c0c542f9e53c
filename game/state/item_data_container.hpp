#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/node.hpp"
#include "engine/variant.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

// The item store ("/root/Manager/ItemsData"): finds item records by id or tool type and
// writes their counts and durabilities to the slot's item file.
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

    void first_start();
    void save_game();
    void load_game();

    const std::string& save_path() const { return save_path_; }
    // Set once the slot's file has been read (or found missing); saving waits for it.
    bool gra_wczytana() const { return gra_wczytana_; }

private:
    // Applies the file's members in order; false at the first member that cannot be taken.
    bool _apply(const Dictionary& file);
    void _rebuild_index() const;

    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::string save_path_;
    bool gra_wczytana_ = false;
    // id -> first record in group order, rebuilt when the group changes.
    mutable std::unordered_map<std::string, ItemData*, TextHash, std::equal_to<>> index_;
    mutable std::optional<uint64_t> index_version_;
};

}  // namespace orvik
