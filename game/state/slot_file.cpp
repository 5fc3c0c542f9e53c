/*
 * Ties one store to its save file: bind settles the path, read fetches the object, and write puts
 * a value back. A damaged read or a call to reject sets a flag that makes later writes refuse, and
 * nothing here clears it. Bind has to come first, since the path is empty until then.
 */
#include "game/state/slot_file.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "game/state/manager.hpp"
#include "game/state/save_file.hpp"

namespace orvik {

SlotFile::SlotFile(std::string base, std::string tag) : base_(std::move(base)), tag_(std::move(tag)) {}

void SlotFile::bind(const Node& store) {
    const Manager* manager = Manager::of(store);
    // Without a manager the slot is empty, which names the same file as slot "1".
    path_ = slot_file_name(base_, manager ? manager->save_slot : "");
}

DictionaryPtr SlotFile::read(const Node& store) {
    const Files* files = files_of(store);
    if (!files) return nullptr;
    SaveFileRead found = read_save_object(*files, path_);
    if (found.status == SaveFileRead::Status::Damaged) reject(found.reason);
    // Null stands for a missing file and for a damaged one alike; only the damaged one has set the
    // flag.
    return found.object;
}

void SlotFile::reject(std::string_view reason) {
    unreadable_ = true;
    log::line(tag_ + ": cannot read " + path_ + ": " + std::string(reason));
}

void SlotFile::log_loaded() const { log::line(tag_ + ": load"); }

void SlotFile::write(const Node& store, const Variant& value) const {
    const Files* files = files_of(store);
    if (!files) return;
    if (unreadable_) {
        log::line(tag_ + ": not saving, " + path_ + " could not be read");
        return;
    }
    // The save line is logged only when the write reports success.
    if (files->write_line(path_, to_json(value))) log::line(tag_ + ": save");
}

}  // namespace orvik
