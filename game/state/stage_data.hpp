#pragma once

#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/variant.hpp"
#include "game/state/save_file.hpp"
#include "game/state/slot_file.hpp"

namespace orvik {

// The stage store ("/root/Manager/StageData"): one data pack per stage sequencer, saved with
// the temp data of DataManager in the slot's stage file.
class StageData : public Node {
public:
    StageData();
    std::string_view class_name() const override { return "StageData"; }

    // The stored pack itself; null when nothing is stored under the id.
    Variant get_data(std::string_view id) const;
    // Replaces any earlier pack; written at the next save.
    void set_data(std::string_view id, Variant pack);

    void first_start();
    void save_game();
    void load_game();

    const std::string& save_path() const { return file_.path(); }

private:
    bool _take(const DictionaryPtr& file, std::string& reason);

    SlotFile file_{std::string(kStageFile), "StageData"};
    DictionaryPtr data_;
};

}  // namespace orvik
