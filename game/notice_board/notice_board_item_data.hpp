#pragma once

#include "game/catalogue/order_entry_data.hpp"

namespace orvik {

// One need or reward of a notice-board order. A reward with price_tier 0 or more is paid
// from the value of the order's needs at that tier instead of `count`.
class NoticeBoardItemData : public OrderEntryData {
public:
    NoticeBoardItemData() : OrderEntryData("NoticeBoardItemData") {}
    std::string_view class_name() const override { return "NoticeBoardItemData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    int price_tier = -1;
};

}  // namespace orvik
