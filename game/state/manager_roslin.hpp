#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/node.hpp"
#include "engine/string_hash.hpp"
#include "game/state/save_file.hpp"
#include "game/state/slot_file.hpp"

namespace orvik {

class DaneRosliny;

// The plant store ("/root/Manager/ManagerRoslin"): one plant-state record per bed id, made on
// demand, kept for the whole run under the child "GrowContainer" and saved in the slot's plant file.
class ManagerRoslin : public Node {
public:
    ManagerRoslin();
    std::string_view class_name() const override { return "ManagerRoslin"; }

    // The record of the bed id, made (and its growth tick started) when there is none yet.
    DaneRosliny& pobierz_dane(std::string_view id);
    // Bed ids and records in the order the records were made.
    const std::vector<std::pair<std::string, DaneRosliny*>>& dane_roslin() const { return dane_roslin_; }

    void first_start();
    void save_game();
    void load_game();

    const std::string& save_path() const { return file_.path(); }

private:
    SlotFile file_{std::string(kPlantFile), "PlantData"};
    Node& grow_container_;
    // The records are owned by grow_container_ and never removed.
    std::vector<std::pair<std::string, DaneRosliny*>> dane_roslin_;
    std::unordered_map<std::string, DaneRosliny*, StringHash, std::equal_to<>> by_id_;
};

}  // namespace orvik
