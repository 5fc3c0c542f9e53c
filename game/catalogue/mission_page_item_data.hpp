#pragma once

#include "game/catalogue/order_entry_data.hpp"

namespace orvik {

// One need or reward of a mission. A reward with sell_tier 0 or more is paid from the value
// of the mission's needs instead of `count`.
class MissionPageItemData : public OrderEntryData {
public:
    MissionPageItemData() : OrderEntryData("MissionPageItemData") {}
    std::string_view class_name() const override { return "MissionPageItemData"; }

    int sell_tier() const { return sell_tier_; }
    void set_sell_tier(int tier) { sell_tier_ = tier; }

private:
    int sell_tier_ = -1;
};

}  // namespace orvik
