#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"

namespace orvik {

// Which items the world asks of the player and which it hands out: actions, counters, piles,
// deposits, beds and the fishing spot in the scenes, and the catalogue's recipes, drop tables,
// mission and notice-board entries and shop packs. An item that something needs and nothing
// gives is a dead end once the starting stock is spent.
class ItemSources {
public:
    ItemSources();

    void collect(const std::string& file, const Node& top);
    // One fault per item needed and never given, at the first place that needs it.
    std::vector<ContentError> unsourced() const;

private:
    void _visit(const std::string& file, const Node& node, const Node& top);
    void _need(const std::string& id, const std::string& file, const Node& node, const Node& top, const char* setting);
    void _give(const std::string& id);

    std::set<std::string> given_;
    // Sorted by id, so the report reads the same on every run.
    std::map<std::string, ContentError> needed_;
};

}  // namespace orvik
