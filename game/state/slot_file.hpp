#pragma once

#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace orvik {

class Node;

// One save file of the slot in play, as a store keeps it: its name, whether this run may
// write it, and the store's log lines ("<Tag>: load", "<Tag>: save"). A file that exists but
// cannot be read is logged and never written in that run, so what was saved is not lost.
class SlotFile {
public:
    // `base` names the file ("use_data" gives "use_data2.save" on slot 2); `tag` starts the log lines.
    SlotFile(std::string base, std::string tag);

    const std::string& path() const { return path_; }
    // Names the file after the slot of the store's manager.
    void bind(const Node& store);

    // The file's object; null when there is no file (a new slot) or it cannot be read.
    DictionaryPtr read(const Node& store);
    // The store found the object unusable: treated as a file that cannot be read.
    void reject(std::string_view reason);
    void log_loaded() const;

    // Writes the value as one JSON line and logs the save; refused while the file is unreadable.
    void write(const Node& store, const Variant& value) const;

private:
    std::string base_;
    std::string tag_;
    std::string path_;
    bool unreadable_ = false;
};

}  // namespace orvik
