#include "game/state/manager_roslin.hpp"

#include "engine/log.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/manager.hpp"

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
    file_.bind(*this);
    load_game();
}

void ManagerRoslin::save_game() {
    if (Manager::test_mode_of(*this)) return;
    Dictionary file;
    file.reserve(dane_roslin_.size());
    for (const auto& [id, record] : dane_roslin_) file.set(id, Variant(record->dane_do_zapisu()));
    file_.write(*this, Variant::new_dictionary(std::move(file)));
}

void ManagerRoslin::load_game() {
    if (Manager::test_mode_of(*this)) return;
    const DictionaryPtr loaded = file_.read(*this);
    if (!loaded) return;
    // Every saved bed gets its record, and its growth tick, before any play scene exists.
    // A value that cannot be taken leaves that bed new; the others still load.
    for (const auto& [id, value] : *loaded) {
        DaneRosliny& record = pobierz_dane(id);
        std::string problem = "not an object";
        if (!value.is_dictionary() || !record.wczytaj_dane(*value.as_dictionary(), &problem)) {
            log::line("PlantData: skipping \"" + id + "\" in " + file_.path() + ": " + problem);
        }
    }
    file_.log_loaded();
}

}  // namespace orvik
