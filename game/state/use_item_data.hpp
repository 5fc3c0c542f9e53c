#pragma once

#include <string>

#include "engine/node.hpp"
#include "engine/variant.hpp"
#include "game/state/save_file.hpp"
#include "game/state/slot_file.hpp"

namespace orvik {

// The use-data store ("/root/Manager/UseItemData"): one dictionary kept in its own file.
// Unlike the other stores it loads and saves in test mode too.
class UseItemData : public Node {
public:
    UseItemData();
    std::string_view class_name() const override { return "UseItemData"; }

    const DictionaryPtr& data() const { return data_; }
    // A value that is not a dictionary leaves an empty one.
    void set_data(const Variant& data);

    void first_start();
    void save_game();
    void load_game();

    const std::string& save_path() const { return file_.path(); }

private:
    SlotFile file_{std::string(kUseDataFile), "UseData"};
    DictionaryPtr data_;
};

}  // namespace orvik
