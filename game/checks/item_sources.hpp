#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"

namespace orvik {

// One way the world turns items into items: what it takes (each at the place that asks it) and
// what it gives. A way that takes nothing is a free source; one that gives nothing only spends.
struct ItemWay {
    enum class Kind {
        play,            // something the player does in the world: work, trade, pick, an order
        starting_stock,  // what a new slot holds
        purchase,        // a shop pack, paid for with real money
    };
    // An item it takes, and the setting that asks for it (file, node and setting name).
    struct Take {
        std::string id;
        ContentError place;
    };
    Kind kind = Kind::play;
    std::vector<Take> takes;
    std::vector<std::string> gives;
    bool is_work = false;  // a work action: what it takes is a tool or a material it spends
};

// Which items the world asks of the player and which it hands out: actions, counters, piles,
// deposits, beds and the fishing spot in the scenes, and the catalogue's recipes, drop tables,
// mission and notice-board entries and shop packs, kept as the ways they turn items into items.
class ItemSources {
public:
    void collect(const std::string& file, const Node& top);
    // One fault per item needed and never given, at the first place that needs it.
    std::vector<ContentError> unsourced() const;

    const std::vector<ItemWay>& ways() const { return ways_; }
    // Items that wear out with use (their records have a durability).
    const std::set<std::string>& wearing() const { return wearing_; }

private:
    void _visit(const std::string& file, const Node& node, const Node& top);
    ItemWay& _way(ItemWay::Kind kind = ItemWay::Kind::play);

    std::vector<ItemWay> ways_;
    std::set<std::string> wearing_;
    // The way of each mission page or order set met in the scene being collected.
    std::map<const Node*, size_t> order_ways_;
};

}  // namespace orvik
