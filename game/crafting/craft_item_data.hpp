#pragma once

#include <cstdint>
#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One recipe: the tool it starts with, one or two ingredients, the product and its bonus.
class CraftItemData : public KestData {
public:
    CraftItemData() : KestData("CraftItemData") {}
    std::string_view class_name() const override { return "CraftItemData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string tool_id;
    int64_t tool_count = 1;
    int max_progress = 1;
    std::string need_id;
    int64_t need_count = 1;
    bool need_no_cost = false;
    std::string need_id_2;
    int64_t need_count_2 = 1;
    std::string received_id;
    int64_t received_count = 1;
    int64_t received_limit = 0;
    int64_t bonus = 0;
    bool tool_upgrade = false;
    bool is_tutorial = false;
};

}  // namespace orvik
