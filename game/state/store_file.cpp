/*
 * Guards one store's save file through a small state: unread, read or unreadable. load moves the
 * state on and passes the object to the store's callback; add_to consults it before putting
 * anything in a batch. Bind comes before both, because it sets the path they use.
 */
#include "game/state/store_file.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "game/state/manager.hpp"
#include "game/state/node_files.hpp"
#include "game/state/save_batch.hpp"
#include "game/state/save_file_read.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

StoreFile::StoreFile(std::string_view base, std::string tag) : base_(base), tag_(std::move(tag)) {}

void StoreFile::bind(const Node& store) {
    const Manager* manager = Manager::of(store);
    path_ = slot_file_name(base_, manager ? manager->save_slot : "");
}

void StoreFile::load(const Node& store, const Take& take) {
    const Files* files = files_of(store);
    if (!files) return;
    const JsonFileRead found = read_save_object(*files, path_);
    if (found.status == JsonFileRead::Status::Damaged) {
        _reject(found.reason);
        return;
    }
    // Only unread moves to read. After a rejection, a later load that succeeds still leaves the
    // state unreadable, and add_to goes on refusing.
    if (state_ == State::unread) state_ = State::read;
    // A missing file ends here, already counted as read, so the first save of a new slot may
    // create it.
    if (!found.loaded()) return;
    std::string fault;
    if (take(found.value.as_dictionary(), fault)) {
        log::line(tag_ + ": load");
    } else {
        // An object the store refuses blocks saving just as a damaged file does, or the next save
        // would replace it.
        _reject(fault);
    }
}

void StoreFile::_reject(std::string_view reason) {
    state_ = State::unreadable;
    log::line(tag_ + ": cannot read " + path_ + ": " + std::string(reason));
}

void StoreFile::add_to(SaveBatch& save, const Variant& value) const {
    if (state_ == State::unreadable) {
        save.add_line(tag_ + ": not saving, " + path_ + " could not be read");
        return;
    }
    // No text comes back when the value is nested too deep. The batch then gets a line but no
    // file, so the earlier save stays in place.
    const std::optional<std::string> line = to_readable_json(value);
    if (!line) {
        save.add_line(tag_ + ": not saving, nested deeper than " + std::to_string(json_max_depth) + " levels; " +
                      path_ + " is kept");
        return;
    }
    save.add_file(path_, *line, tag_ + ": save");
}

}  // namespace orvik
