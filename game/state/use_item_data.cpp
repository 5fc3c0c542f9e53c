#include "game/state/use_item_data.hpp"

#include <memory>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "game/state/manager.hpp"
#include "game/state/save_file.hpp"

namespace orvik {

UseItemData::UseItemData() : Node("UseItemData"), data_(std::make_shared<Dictionary>()) {}

void UseItemData::set_data(const Variant& data) {
    data_ = data.is_dictionary() ? data.as_dictionary() : std::make_shared<Dictionary>();
}

void UseItemData::first_start() {
    const Manager* manager = Manager::of(*this);
    save_path_ = slot_file_name("use_data", manager ? manager->save_slot() : "");
    load_game();
}

void UseItemData::save_game() {
    const Files* files = files_of(*this);
    if (!files) return;
    if (unreadable_file_) {
        log::line("UseData: not saving, " + save_path_ + " could not be read");
        return;
    }
    if (files->write_line(save_path_, to_json(Variant(data_)))) log::line("UseData: save");
}

void UseItemData::load_game() {
    const Files* files = files_of(*this);
    if (!files) return;
    const SaveFileRead read = read_save_object(*files, save_path_);
    switch (read.status) {
    case SaveFileRead::Status::Missing:
        return;
    case SaveFileRead::Status::Damaged:
        unreadable_file_ = true;
        log::line("UseData: cannot read " + save_path_ + ": " + read.reason);
        return;
    case SaveFileRead::Status::Loaded:
        data_ = read.object;
        log::line("UseData: load");
        return;
    }
}

}  // namespace orvik
