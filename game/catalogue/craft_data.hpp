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

    const std::string& id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }

private:
    std::string id_;
};

}  // namespace orvik
