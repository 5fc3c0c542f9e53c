#pragma once

#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One mission giver's chain: its MissionPageData children are the missions, in order.
class MissionData : public KestData {
public:
    MissionData() : KestData("MissionData") {}
    std::string_view class_name() const override { return "MissionData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string id;
    bool repeat = false;
};

}  // namespace orvik
