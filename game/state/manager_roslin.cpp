#include "game/state/manager_roslin.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/manager.hpp"
#include "game/state/save_file.hpp"

namespace orvik {

ManagerRoslin::ManagerRoslin() : Node("ManagerRoslin"), grow_container_(make_child<Node>("GrowContainer")) {}

DaneRosliny& ManagerRoslin::pobierz_dane(std::string_view id) {
    if (auto it = by_id_.find(id); it != by_id_.end()) return *it->second;
    auto record = std::make_unique<DaneRosliny>();
    record->ustaw_managera(*this);
    DaneRosliny& placed = grow_container_.add_child(std::move(record));
    dane_roslin_.emplace_back(std::string(id), &placed);
    by_id_.emplace(std::string(id), &placed);
    return placed;
}

void ManagerRoslin::first_start() {
    const Manager* manager = Manager::of(*this);
    save_path_ = slot_file_name("dane_roslin", manager ? manager->save_slot() : "");
    load_game();
}

void ManagerRoslin::save_game() {
    if (Manager::test_mode_of(*this)) return;
    const Files* files = files_of(*this);
    if (!files) return;
    if (unreadable_file_) {
        log::line("PlantData: not saving, " + save_path_ + " could not be read");
        return;
    }
    Dictionary file;
    file.reserve(dane_roslin_.size());
    for (const auto& [id, record] : dane_roslin_) file.set(id, Variant(record->dane_do_zapisu()));
    if (files->write_line(save_path_, to_json(Variant::new_dictionary(std::move(file))))) log::line("PlantData: save");
}

void ManagerRoslin::load_game() {
    if (Manager::test_mode_of(*this)) return;
    const Files* files = files_of(*this);
    if (!files) return;
    const SaveFileRead read = read_save_object(*files, save_path_);
    switch (read.status) {
    case SaveFileRead::Status::Missing:
        return;
    case SaveFileRead::Status::Damaged:
        unreadable_file_ = true;
        log::line("PlantData: cannot read " + save_path_ + ": " + read.reason);
        return;
    case SaveFileRead::Status::Loaded:
        break;
    }
    // Every saved bed gets its record, and its growth tick, before any play scene exists.
    // A value that cannot be taken leaves that bed new; the others still load.
    for (const auto& [id, value] : *read.object) {
        DaneRosliny& record = pobierz_dane(id);
        std::string problem = "not an object";
        if (!value.is_dictionary() || !record.wczytaj_dane(*value.as_dictionary(), &problem)) {
            log::line("PlantData: skipping \"" + id + "\" in " + save_path_ + ": " + problem);
        }
    }
    log::line("PlantData: load");
}

}  // namespace orvik
