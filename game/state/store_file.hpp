#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace orvik {

class Node;
class SaveBatch;

// One save file of the slot in play, as a store keeps it: its name, whether it has been read,
// and the store's log lines ("<Tag>: load", "<Tag>: save"). A file that exists but cannot be
// read is logged and never written in that run, so what was saved is not lost.
class StoreFile {
public:
    enum class State { unread, read, unreadable };
    // Takes the file's object into the store; false, with the fault, when the store cannot use it.
    using Take = std::function<bool(const DictionaryPtr& object, std::string& fault)>;

    // `base` names the file ("use_data" gives "use_data2.save" on slot 2); `tag` starts the log lines.
    StoreFile(std::string_view base, std::string tag);

    const std::string& path() const { return path_; }
    State state() const { return state_; }
    // Names the file after the slot of the store's manager.
    void bind(const Node& store);

    // Reads the file and hands its object to `take`. No file (a new slot) counts as read and
    // takes nothing; a file that cannot be read or taken leaves the file unreadable for the run.
    void load(const Node& store, const Take& take);
    // Adds the value to the save as one JSON line, with the store's saved line; while the file
    // is unreadable, only the line that says it is not saved.
    void add_to(SaveBatch& save, const Variant& value) const;

private:
    void _reject(std::string_view reason);

    std::string base_;
    std::string tag_;
    std::string path_;
    State state_ = State::unread;
};

}  // namespace orvik
