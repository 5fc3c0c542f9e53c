#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node_ref.hpp"
#include "engine/random.hpp"
#include "game/catalogue/kest_data.hpp"

namespace orvik {

class DropItemData;

// A weighted drop table over its DropItemData children. Draws come out of a bag of weighted
// copies that is refilled only when empty, so over one fill every entry comes up exactly as
// often as its weight says. The bag lives as long as the table and is never saved.
class DropItemManager : public KestData {
public:
    using Entries = std::vector<NodeRef<DropItemData>>;

    DropItemManager() : KestData("DropItemManager") {}
    std::string_view class_name() const override { return "DropItemManager"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string id;
    int get_min_count = 1;
    int get_max_count = 5;

    // One reward: the always-given units first (the last entry's in front), then the random
    // draws in the order they were made. Each element stands for one unit of its entry's item.
    // The number of draws lies between the two counts, both included, in whichever order the
    // designers wrote them. A catalogue table is in no tree, so the node that asks for the
    // reward lends its tree's seeds: a seeded run then draws the same rewards again. Without
    // one the draw is seeded from the clock.
    Entries get_items(const Node* asking = nullptr);
    // The first child entry; null for a table without entries.
    DropItemData* get_first_item_data() const;

    // The bag as it stands between calls.
    const Entries& table() const { return table_; }
    // Tests: every get_items seeds the generator with this instead of the clock or the tree.
    void set_fixed_seed(uint64_t seed) { fixed_seed_ = seed; }

private:
    void _create_table();
    static int64_t _object_counter(const DropItemData& entry, const Entries& list);

    Entries table_;
    Random rng_;
    std::optional<uint64_t> fixed_seed_;
};

}  // namespace orvik
