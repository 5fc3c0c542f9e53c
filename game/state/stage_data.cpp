#include "game/state/stage_data.hpp"

#include <memory>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/manager.hpp"
#include "game/state/save_file.hpp"

namespace orvik {

StageData::StageData() : Node("StageData"), data_(std::make_shared<Dictionary>()) {}

Variant StageData::get_data(std::string_view id) const { return data_->get(id); }

void StageData::set_data(std::string_view id, Variant pack) { data_->set(std::string(id), std::move(pack)); }

void StageData::first_start() {
    const Manager* manager = Manager::of(*this);
    save_path_ = slot_file_name("dane_etapy", manager ? manager->save_slot() : "");
    load_game();
}

void StageData::save_game() {
    if (Manager::test_mode_of(*this)) return;
    const Files* files = files_of(*this);
    if (!files) return;
    if (unreadable_file_) {
        log::line("StageData: not saving, " + save_path_ + " could not be read");
        return;
    }
    const DataManager* data_manager = DataManager::of(*this);
    if (!data_manager) {
        log::line("StageData: not saving, DataManager is missing");
        return;
    }
    Dictionary file;
    file.set("stage_data", Variant(data_));
    file.set("temp_data", Variant(data_manager->data_to_save()));
    if (files->write_line(save_path_, to_json(Variant::new_dictionary(std::move(file))))) log::line("StageData: save");
}

void StageData::load_game() {
    if (Manager::test_mode_of(*this)) return;
    const Files* files = files_of(*this);
    if (!files) return;
    SaveFileRead read = read_save_object(*files, save_path_);
    if (read.status == SaveFileRead::Status::Loaded && !_take(read.object, read.reason)) {
        read.status = SaveFileRead::Status::Damaged;
    }
    switch (read.status) {
    case SaveFileRead::Status::Missing:
        return;
    case SaveFileRead::Status::Damaged:
        // Play goes on with empty progress; the file stays as it is for a later, fixed build.
        unreadable_file_ = true;
        log::line("StageData: cannot read " + save_path_ + ": " + read.reason);
        return;
    case SaveFileRead::Status::Loaded:
        log::line("StageData: load");
        return;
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
