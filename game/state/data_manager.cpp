/*
 * Guards the single read of the catalogue and keeps a two-level map of small dictionaries, keyed
 * by type and then id. Writers and readers share the stored dictionaries through pointers, so a
 * change made through one holder is seen by the others. Both read methods go through one lookup
 * and differ only in what they give when nothing is found.
 */
#include "game/state/data_manager.hpp"

#include <memory>
#include <string>

#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

DataManager::DataManager() : Node("DataManager"), temp_data_(std::make_shared<Dictionary>()) {}

DataManager::~DataManager() = default;

DataManager* DataManager::of(const Node& node) { return global_service<DataManager>(node, "DataManager"); }

void DataManager::load_data() {
    if (data_loaded_) {
        log::line("DataManager: data already loaded");
        return;
    }
    // Returning before the flag is set lets a later call try again once the node is in a tree with
    // a loader.
    if (!tree() || !tree()->services().loader) {
        log::line("DataManager: no scene loader; data not loaded");
        return;
    }
    // The flag below is set even when there is no catalogue, so `set_records` has to come before
    // the first successful call.
    if (records_) records_->load(*tree()->services().loader, tree()->nodes_in_group(ItemData::group));
    data_loaded_ = true;
    log::line("load data complete");
}

void DataManager::add_temp_data(std::string_view type, std::string_view id, DictionaryPtr data) {
    if (!data) data = std::make_shared<Dictionary>();
    // A type used for the first time gives a null value here, which becomes an object without a
    // log line; only a real value of another kind is reported as replaced.
    Variant& ids = (*temp_data_)[type];
    if (!ids.is_dictionary()) {
        if (!ids.is_null()) {
            log::line("DataManager: temp data \"" + std::string(type) + "\" was not an object; replaced");
        }
        ids = Variant::new_dictionary();
    }
    ids.as_dictionary()->set(std::string(id), Variant(std::move(data)));
}

DictionaryPtr DataManager::get_temp_data(std::string_view type, std::string_view id) const {
    if (const DictionaryPtr& data = _stored_temp_data(type, id)) return data;
    return std::make_shared<Dictionary>();
}

const Dictionary& DataManager::read_temp_data(std::string_view type, std::string_view id) const {
    static const Dictionary nothing_stored;
    const DictionaryPtr& data = _stored_temp_data(type, id);
    return data ? *data : nothing_stored;
}

// Returns a reference to the stored pointer, or to a static null that outlives the call. A type or
// id holding something other than an object also ends in null, which is how reads pass by the odd
// entries that `data_to_load` keeps.
const DictionaryPtr& DataManager::_stored_temp_data(std::string_view type, std::string_view id) const {
    static const DictionaryPtr none;
    if (const DictionaryPtr& ids = temp_data_->get(type).as_dictionary()) return ids->get(id).as_dictionary();
    return none;
}

void DataManager::data_to_load(const DictionaryPtr& map) {
    // The map is taken over, not copied, so the caller's pointer and this service then refer to
    // the same data.
    temp_data_ = map ? map : std::make_shared<Dictionary>();
    for (const auto& [type, ids] : *temp_data_) {
        if (!ids.is_dictionary()) {
            log::line("DataManager: keeping temp data \"" + type + "\" as it is: not an object");
            continue;
        }
        for (const auto& [id, data] : *ids.as_dictionary()) {
            if (!data.is_dictionary()) {
                log::line("DataManager: keeping temp data \"" + type + "\" \"" + id + "\" as it is: not an object");
            }
        }
    }
}

}  // namespace orvik
