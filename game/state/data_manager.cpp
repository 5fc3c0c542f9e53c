#include "game/state/data_manager.hpp"

#include <memory>

#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "game/catalogue/craft_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/mission_data.hpp"
#include "game/catalogue/notice_board_data.hpp"
#include "game/catalogue/purchase_data.hpp"

namespace orvik {

DataManager::DataManager() : Node("DataManager"), temp_data_(std::make_shared<Dictionary>()) {}

DataManager::~DataManager() = default;

DataManager* DataManager::of(const Node& node) { return global_service<DataManager>(node, "DataManager"); }

void DataManager::load_data() {
    if (data_loaded_) {
        log::line("DataManager: data already loaded");
        return;
    }
    if (!tree() || !tree()->services().loader) {
        log::line("DataManager: no scene loader; data not loaded");
        return;
    }
    for (DataType type : {DataType::Economy, DataType::Craft, DataType::Drop, DataType::Mission, DataType::NoticeBoard,
                          DataType::Purchase}) {
        _load_kind(type);
    }
    data_loaded_ = true;
    log::line("load data complete");
}

EconomyItemData* DataManager::get_economy_data(std::string_view id) const { return economys_data_container_.find(id); }

CraftData* DataManager::get_craft_data(std::string_view id) const { return crafts_data_container_.find(id); }

DropItemManager* DataManager::get_drop_data(std::string_view id) const { return drops_data_container_.find(id); }

MissionData* DataManager::get_mission_data(std::string_view id) const { return missions_data_container_.find(id); }

NoticeBoardData* DataManager::get_notice_board_data(std::string_view id) const {
    return notice_board_data_container_.find(id);
}

void DataManager::_load_kind(DataType type) {
    SceneLoader& loader = *tree()->services().loader;
    for (const std::string& path : data_paths(type)) {
        std::unique_ptr<Node> scene = loader.instantiate(path);
        if (!scene) {
            log::line("DataManager: cannot load data scene " + path);
            continue;
        }
        switch (type) {
            case DataType::Economy: _add_to_list(*scene, economys_data_container_); break;
            case DataType::Craft: _add_to_list(*scene, crafts_data_container_); break;
            case DataType::Drop: _add_to_list(*scene, drops_data_container_); break;
            case DataType::Mission: _add_to_list(*scene, missions_data_container_); break;
            case DataType::NoticeBoard: _add_to_list(*scene, notice_board_data_container_); break;
            case DataType::Purchase: _add_to_list(*scene, purchases_data_container_); break;
        }
        data_scenes_.push_back(std::move(scene));
    }
}

template <class T>
void DataManager::_add_to_list(const Node& node, OrderedRecordMap<T>& records) {
    for (const auto& child : node.children()) {
        if (auto* record = dynamic_cast<T*>(child.get())) records.set(record->id(), record);
        _add_to_list(*child, records);
    }
}

void DataManager::add_temp_data(std::string_view type, std::string_view id, DictionaryPtr data) {
    if (!data) data = std::make_shared<Dictionary>();
    Variant& ids = (*temp_data_)[type];
    if (!ids.is_dictionary()) ids = Variant::new_dictionary();
    ids.as_dictionary()->set(std::string(id), Variant(std::move(data)));
}

DictionaryPtr DataManager::get_temp_data(std::string_view type, std::string_view id) const {
    if (const DictionaryPtr& ids = temp_data_->get(type).as_dictionary()) {
        if (const DictionaryPtr& data = ids->get(id).as_dictionary()) return data;
    }
    return std::make_shared<Dictionary>();
}

void DataManager::data_to_load(const DictionaryPtr& map) {
    auto loaded = std::make_shared<Dictionary>();
    if (map) {
        for (const auto& [type, ids] : *map) {
            if (!ids.is_dictionary()) {
                log::line("DataManager: dropping temp data \"" + type + "\": not an object");
                continue;
            }
            auto kept = std::make_shared<Dictionary>();
            for (const auto& [id, data] : *ids.as_dictionary()) {
                if (data.is_dictionary()) {
                    kept->set(id, data);
                } else {
                    log::line("DataManager: dropping temp data \"" + type + "\" \"" + id + "\": not an object");
                }
            }
            loaded->set(type, Variant(std::move(kept)));
        }
    }
    temp_data_ = std::move(loaded);
}

}  // namespace orvik
