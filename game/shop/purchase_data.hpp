#pragma once

#include <string>

#include "engine/math.hpp"
#include "game/catalogue/kest_data.hpp"

namespace orvik {

// A shop pack: its id is the store's product id and its PurchaseItemData children are its
// contents.
class PurchaseData : public KestData {
public:
    PurchaseData() : KestData("PurchaseData") {}
    std::string_view class_name() const override { return "PurchaseData"; }

    static void register_class(ClassRegistry& registry);

    // The pack's translation key.
    std::string get_purchase_name() const { return id + "_name"; }

    // Designer settings.
    std::string id;
    std::string pack_image;
    int column = 5;
    Vec2 padding{100.0, 100.0};

    // The store's answers, written in at run time by the billing wrapper and never saved.
    std::string price;  // formatted; empty while the store has not offered the pack
    std::string currency;
    std::string micros;  // millionths of the currency unit, as decimal digits
    std::string token;   // of a purchase of this pack that is being consumed
};

}  // namespace orvik
