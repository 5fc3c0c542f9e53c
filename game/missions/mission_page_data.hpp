#pragma once

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One mission of a chain; its MissionPageItemData children are the needs and rewards.
class MissionPageData : public KestData {
public:
    MissionPageData() : KestData("MissionPageData") {}
    std::string_view class_name() const override { return "MissionPageData"; }

    static void register_class(ClassRegistry& registry);
};

}  // namespace orvik
