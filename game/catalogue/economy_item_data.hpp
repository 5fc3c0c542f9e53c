#pragma once

#include <string>
#include <vector>

#include "game/catalogue/kest_data.hpp"
#include "game/catalogue/ordered_record_map.hpp"

namespace orvik {

// The price record of one item: its own value, its ingredients (EconomyItemResourceData
// children) and the five price tiers derived from both, cheapest first. The game only reads
// the tiers; they are derived by EconomyManager in the designers' tool.
class EconomyItemData : public KestData {
public:
    using Records = OrderedRecordMap<EconomyItemData>;

    EconomyItemData() : KestData("EconomyItemData") {}
    std::string_view class_name() const override { return "EconomyItemData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string id;
    double price_base = 0.0;
    std::vector<double> price_tier = {0.0, 0.0, 0.0, 0.0, 0.0};

    // Tier k becomes (price_base + value of the resources) × factor^k. Each resource is valued
    // at the tier 0 its record holds right now. Resource ids without a record count 0 and are
    // added to `missing` (once each) when it is given.
    void update_price_tier(const Records& records, double factor, std::vector<std::string>* missing = nullptr);

private:
    double _get_price_from_resources(const Records& records, std::vector<std::string>* missing) const;
};

}  // namespace orvik
