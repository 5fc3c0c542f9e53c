#include "game/state/data_manager.hpp"

#include <memory>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

DataManager::DataManager() : Node("DataManager"), temp_data_(std::make_shared<Dictionary>()) {}

DataManager* DataManager::of(const Node& node) {
    SceneTree* tree = node.tree();
    return tree ? dynamic_cast<DataManager*>(tree->root().find_child("DataManager")) : nullptr;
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
