#include "game/state/stage_data.hpp"

#include <algorithm>
#include <memory>

#include "engine/class_registry.hpp"
#include "engine/json.hpp"
#include "game/state/count_math.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

StageData::StageData()
    : SlotStore("StageData", kStageFile, "StageData", InTestMode::leaves_file), data_(std::make_shared<Dictionary>()) {}

void StageData::register_class(ClassRegistry& registry) { registry.add<StageData>("StageData", "SlotStore"); }

Variant StageData::get_data(std::string_view id) const { return data_->get(id); }

void StageData::set_data(std::string_view id, Variant pack) { data_->set(std::string(id), std::move(pack)); }

int64_t StageData::built_stages(std::string_view id) const {
    const Variant pack = data_->get(id);
    const DictionaryPtr& entry = pack.as_dictionary();
    const Variant index = entry ? entry->get(index_key) : Variant();
    if (!index.is_number()) return 0;
    return std::max<int64_t>(count_math::from_value(index), 0);
}

std::optional<Variant> StageData::_contents(std::string& refusal) const {
    const DataManager* data_manager = DataManager::of(*this);
    if (!data_manager) {
        refusal = "StageData: not saving, DataManager is missing";
        return std::nullopt;
    }
    Dictionary file;
    file.set("stage_data", Variant(data_));
    file.set("temp_data", Variant(data_manager->data_to_save()));
    return Variant::new_dictionary(std::move(file));
}

// Takes the whole file or nothing; a file that cannot be taken leaves empty progress and stays
// as it is for a later, fixed build. The older form is the stage map alone and leaves the temp
// data as it is; the current one may lack "stage_data" (no stage advanced yet).
std::string StageData::refusal_of(const DictionaryPtr& file) const {
    const Variant* temp_data = file->find("temp_data");
    if (!temp_data) {
        // Saved in the current form, the map sits one level down: it must still be readable there.
        return nested_deeper_than(Variant(file), json_max_depth - 1)
                   ? "the stage map of the older form is nested too deep to be saved one level down"
                   : "";
    }
    const Variant& stage_data = file->get("stage_data");
    if (!temp_data->is_dictionary() || !(stage_data.is_null() || stage_data.is_dictionary())) {
        return "\"stage_data\" or \"temp_data\" is not an object";
    }
    return {};
}

bool StageData::_take(const DictionaryPtr& file, std::string& fault) {
    fault = refusal_of(file);
    if (!fault.empty()) return false;
    const Variant* temp_data = file->find("temp_data");
    if (!temp_data) {
        data_ = file;
        return true;
    }
    const Variant& stage_data = file->get("stage_data");
    DataManager* data_manager = DataManager::of(*this);
    if (!data_manager) {
        fault = "DataManager is missing, the temp data has nowhere to go";
        return false;
    }
    data_ = stage_data.is_dictionary() ? stage_data.as_dictionary() : std::make_shared<Dictionary>();
    data_manager->data_to_load(temp_data->as_dictionary());
    return true;
}

}  // namespace orvik
