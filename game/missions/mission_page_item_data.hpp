#pragma once

#include "game/catalogue/order_entry_data.hpp"

namespace orvik {

// One need or reward of a mission. A reward with sell_tier 0 or more is paid from the value
// of the mission's needs instead of `count`.
class MissionPageItemData : public OrderEntryData {
public:
    MissionPageItemData() : OrderEntryData("MissionPageItemData") {}
    std::string_view class_name() const override { return "MissionPageItemData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    int sell_tier = -1;
};

}  // namespace orvik
