#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/variant.hpp"
#include "game/catalogue/ordered_record_map.hpp"

namespace orvik {

class CraftData;
class DropItemManager;
class EconomyItemData;
class MissionData;
class NoticeBoardData;
class PurchaseData;

// The global data service ("/root/DataManager"). It holds the catalogue: the designers'
// records read from the data scenes once per run and looked up by id. And it keeps the temp
// data: a map type -> id -> small dictionary where menus and services keep their flags and
// counters, saved inside the stage file.
class DataManager : public Node {
public:
    // The record kinds, in the order they load.
    enum class DataType { Economy, Craft, Drop, Mission, NoticeBoard, Purchase };
    static constexpr size_t data_type_count = 6;

    DataManager();
    ~DataManager() override;
    std::string_view class_name() const override { return "DataManager"; }

    // The service of the tree the node is in; null when there is none.
    static DataManager* of(const Node& node);

    // The data scenes of one kind, as paths in the content folder.
    const std::vector<std::string>& data_paths(DataType type) const { return paths_[static_cast<size_t>(type)]; }
    void set_data_paths(DataType type, std::vector<std::string> paths) { paths_[static_cast<size_t>(type)] = std::move(paths); }

    // Instances every data scene, kind by kind, and collects each kind's records below the
    // scene's top node, depth-first: a later record with a known id replaces the earlier one
    // in its place. The scenes stay alive here and never join the running game. Runs once per
    // run; a second call is logged and changes nothing.
    void load_data();
    bool data_loaded() const { return data_loaded_; }

    // Null for an id the catalogue does not hold, and before load_data.
    EconomyItemData* get_economy_data(std::string_view id) const;
    CraftData* get_craft_data(std::string_view id) const;
    DropItemManager* get_drop_data(std::string_view id) const;
    MissionData* get_mission_data(std::string_view id) const;
    NoticeBoardData* get_notice_board_data(std::string_view id) const;
    // The catalogue's own purchase map: the shop writes store data into its records.
    const OrderedRecordMap<PurchaseData>& get_all_purchase_data() const { return purchases_data_container_; }

    // Stores the dictionary itself (not a copy) under the type and id.
    void add_temp_data(std::string_view type, std::string_view id, DictionaryPtr data);
    // The stored dictionary itself; when nothing is stored, a new empty one that is not stored.
    DictionaryPtr get_temp_data(std::string_view type, std::string_view id) const;

    // The temp-data map itself, for the stage file.
    const DictionaryPtr& data_to_save() const { return temp_data_; }
    // Replaces the whole map. Entries that are not type -> id -> dictionary are logged and dropped.
    void data_to_load(const DictionaryPtr& map);

private:
    void _load_kind(DataType type);
    template <class T>
    static void _add_to_list(const Node& node, OrderedRecordMap<T>& records);

    std::array<std::vector<std::string>, data_type_count> paths_;
    std::vector<std::unique_ptr<Node>> data_scenes_;
    bool data_loaded_ = false;
    OrderedRecordMap<EconomyItemData> economys_data_container_;
    OrderedRecordMap<CraftData> crafts_data_container_;
    OrderedRecordMap<DropItemManager> drops_data_container_;
    OrderedRecordMap<MissionData> missions_data_container_;
    OrderedRecordMap<NoticeBoardData> notice_board_data_container_;
    OrderedRecordMap<PurchaseData> purchases_data_container_;

    DictionaryPtr temp_data_;
};

}  // namespace orvik
