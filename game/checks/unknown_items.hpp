#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"

namespace orvik {

// Items handed out under an id no item record has: what the player was to get is lost (a shop
// pack naming one is refused for ever). Read from a recipe's product, a drop table's entry, a
// mission's or an order's reward, a work action's `get_id`, a pile's `id` and a shop pack's item;
// judged once every scene, and so every item record, has been seen.
class UnknownItems {
public:
    void collect(const std::string& file, const Node& top);
    std::vector<ContentError> faults() const;

private:
    struct Given {
        std::string id;
        ContentError place;  // file, node and setting
    };

    void _visit(const std::string& file, const Node& node, const Node& top);

    std::set<std::string> records_;
    std::vector<Given> given_;
};

}  // namespace orvik
