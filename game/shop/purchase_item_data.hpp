#pragma once

#include <cstdint>
#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One entry of a shop pack: the item and how many pieces it grants.
class PurchaseItemData : public KestData {
public:
    PurchaseItemData() : KestData("PurchaseItemData") {}
    std::string_view class_name() const override { return "PurchaseItemData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string item_id;
    int64_t count = 1;
    std::string big_image;  // when set, the entry shows as a large tile with this image
};

}  // namespace orvik
