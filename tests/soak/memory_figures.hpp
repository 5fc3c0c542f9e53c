#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace orvik {

class SceneTree;

// What the running game holds: the nodes in its tree, the timers among them, the entries of the
// slot's temp data by type, and the bytes the process has taken from the heap and not given back.
struct MemoryFigures {
    size_t nodes = 0;
    size_t timers = 0;
    std::map<std::string, size_t> temp_entries;
    size_t heap_bytes = 0;

    static MemoryFigures of(SceneTree& tree);
    std::string to_text() const;
};

}  // namespace orvik
