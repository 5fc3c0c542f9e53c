#pragma once

#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// The recipe list of one crafting station; its CraftItemData children are the recipes in
// display order.
class CraftData : public KestData {
public:
    CraftData() : KestData("CraftData") {}
    std::string_view class_name() const override { return "CraftData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string id;
};

}  // namespace orvik
