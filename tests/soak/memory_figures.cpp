/*
 * Takes a snapshot of a running game's size, in nodes, timers, temporary data entries and heap
 * bytes, and turns it into one line of text. The first three come from the scene tree; the heap
 * figure covers the whole process.
 */
#include "tests/soak/memory_figures.hpp"

#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/state/data_manager.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own figure; the compiler ships the runtime without its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace orvik {

namespace {

// Counts the node itself before its children, so a lone root gives 1. A timer counts as a node
// too.
void count_subtree(const Node& node, MemoryFigures& figures) {
    ++figures.nodes;
    if (dynamic_cast<const Timer*>(&node)) ++figures.timers;
    for (const auto& child : node.children()) count_subtree(*child, figures);
}

std::map<std::string, size_t> count_temp_entries(const Node& root) {
    std::map<std::string, size_t> entries;
    const DataManager* data = DataManager::of(root);
    // Without a data manager or its data the map stays empty, which is not an error.
    if (!data || !data->data_to_save()) return entries;
    for (const auto& [type, ids] : *data->data_to_save()) {
        // Counts the ids directly under a type; a type whose value is not a dictionary is left
        // out.
        if (const DictionaryPtr& of_type = ids.as_dictionary()) entries[type] = of_type->size();
    }
    return entries;
}

// The sanitizer keeps its own heap, which glibc's figures do not see.
size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // mallinfo2 reports in size_t, so large heaps do not overflow as with mallinfo.
    return mallinfo2().uordblks;
#endif
}

}  // namespace

MemoryFigures MemoryFigures::of(SceneTree& tree) {
    MemoryFigures figures;
    count_subtree(tree.root(), figures);
    figures.temp_entries = count_temp_entries(tree.root());
    figures.heap_bytes = heap_in_use();
    return figures;
}

std::string MemoryFigures::to_text() const {
    std::string text = std::to_string(nodes) + " nodes, " + std::to_string(timers) + " timers, temp data";
    // The map is sorted by type, so lines from different moments list types alike.
    for (const auto& [type, entries] : temp_entries) text += " " + type + ":" + std::to_string(entries);
    return text + ", " + std::to_string(heap_bytes) + " heap bytes";
}

}  // namespace orvik
