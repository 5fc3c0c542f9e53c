#pragma once

#include "engine/node.hpp"

namespace orvik {

class ClassRegistry;

// Placed in an economy data scene above the price records it governs; derives their tiers
// in one pass when the designers ask for it (the `update` switch, or the economy tool).
class EconomyManager : public Node {
public:
    EconomyManager() : Node("EconomyManager") {}
    std::string_view class_name() const override { return "EconomyManager"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    double price_tier_percent = 1.56;
    bool update = false;

    // Collects every EconomyItemData below the manager (a later id replaces an earlier one
    // in its place) and derives each one's tiers once, in that order. A resource whose id
    // has no record below the manager counts 0 and is logged once per pass.
    void update_all_items();

protected:
    void _process(double delta) override;
};

}  // namespace orvik
