#include "game/state/manager_roslin.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

ManagerRoslin::ManagerRoslin()
    : SlotStore("ManagerRoslin", kPlantFile, "PlantData", InTestMode::leaves_file),
      grow_container_(make_child<Node>("GrowContainer")) {}

void ManagerRoslin::register_class(ClassRegistry& registry) {
    registry.add<ManagerRoslin>("ManagerRoslin", "SlotStore");
}

DaneRosliny& ManagerRoslin::pobierz_dane(std::string_view id) {
    if (auto it = by_id_.find(id); it != by_id_.end()) return *it->second;
    auto record = std::make_unique<DaneRosliny>();
    record->ustaw_managera(*this);
    DaneRosliny& placed = grow_container_.add_child(std::move(record));
    dane_roslin_.emplace_back(std::string(id), &placed);
    by_id_.emplace(std::string(id), &placed);
    return placed;
}

const DaneRosliny* ManagerRoslin::find(std::string_view id) const {
    const auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
}

// A value that cannot be taken leaves that bed as it was and the others still load. The file
// keeps the value for as long as the bed is unchanged, since loading it again gives the same
// bed; a bed the player has changed since is saved as it is.
bool ManagerRoslin::_take(const DictionaryPtr& file, std::string&) {
    for (const auto& [id, value] : *file) {
        DaneRosliny& record = pobierz_dane(id);
        std::string problem = "not an object";
        if (!value.is_dictionary() || !record.wczytaj_dane(*value.as_dictionary(), &problem)) {
            log::line("PlantData: skipping \"" + id + "\" in " + save_path() + ": " + problem +
                      "; the file keeps it as it is");
            unreadable_.insert_or_assign(id, Unreadable{value, record.dane_do_zapisu()});
        }
    }
    return true;
}

std::optional<Variant> ManagerRoslin::_contents(std::string&) const {
    Dictionary file;
    file.reserve(dane_roslin_.size());
    for (const auto& [id, record] : dane_roslin_) {
        DictionaryPtr state = record->dane_do_zapisu();
        const auto unreadable = unreadable_.find(id);
        const bool unchanged = unreadable != unreadable_.end() && *state == *unreadable->second.record_at_load;
        file.set(id, unchanged ? unreadable->second.saved : Variant(std::move(state)));
    }
    return Variant::new_dictionary(std::move(file));
}

}  // namespace orvik
