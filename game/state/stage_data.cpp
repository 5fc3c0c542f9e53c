#include "game/state/stage_data.hpp"

#include <memory>

#include "engine/log.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/manager.hpp"

namespace orvik {

StageData::StageData() : Node("StageData"), data_(std::make_shared<Dictionary>()) {}

Variant StageData::get_data(std::string_view id) const { return data_->get(id); }

void StageData::set_data(std::string_view id, Variant pack) { data_->set(std::string(id), std::move(pack)); }

void StageData::first_start() {
    file_.bind(*this);
    load_game();
}

void StageData::save_game() {
    if (Manager::test_mode_of(*this)) return;
    const DataManager* data_manager = DataManager::of(*this);
    if (!data_manager) {
        log::line("StageData: not saving, DataManager is missing");
        return;
    }
    Dictionary file;
    file.set("stage_data", Variant(data_));
    file.set("temp_data", Variant(data_manager->data_to_save()));
    file_.write(*this, Variant::new_dictionary(std::move(file)));
}

void StageData::load_game() {
    if (Manager::test_mode_of(*this)) return;
    const DictionaryPtr loaded = file_.read(*this);
    if (!loaded) return;
    // A file that cannot be taken leaves empty progress; it stays as it is for a later, fixed build.
    std::string reason;
    if (_take(loaded, reason)) {
        file_.log_loaded();
    } else {
        file_.reject(reason);
    }
}

// Takes the whole file or nothing. The older form is the stage map alone and leaves the temp
// data as it is; the current one may lack "stage_data" (no stage advanced yet).
bool StageData::_take(const DictionaryPtr& file, std::string& reason) {
    const Variant* temp_data = file->find("temp_data");
    if (!temp_data) {
        data_ = file;
        return true;
    }
    const Variant& stage_data = file->get("stage_data");
    if (!temp_data->is_dictionary() || !(stage_data.is_null() || stage_data.is_dictionary())) {
        reason = "\"stage_data\" or \"temp_data\" is not an object";
        return false;
    }
    DataManager* data_manager = DataManager::of(*this);
    if (!data_manager) {
        reason = "DataManager is missing, the temp data has nowhere to go";
        return false;
    }
    data_ = stage_data.is_dictionary() ? stage_data.as_dictionary() : std::make_shared<Dictionary>();
    data_manager->data_to_load(temp_data->as_dictionary());
    return true;
}

}  // namespace orvik
