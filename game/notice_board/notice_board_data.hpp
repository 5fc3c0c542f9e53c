#pragma once

#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// A pool of notice-board orders. Each child is one order set (a plain grouping node) whose
// NoticeBoardItemData children are that order's needs and rewards.
class NoticeBoardData : public KestData {
public:
    NoticeBoardData() : KestData("NoticeBoardData") {}
    std::string_view class_name() const override { return "NoticeBoardData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string id;
};

}  // namespace orvik
