#pragma once

#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One ingredient of a priced item: how much of which item goes into one piece.
class EconomyItemResourceData : public KestData {
public:
    EconomyItemResourceData() : KestData("EconomyItemResourceData") {}
    std::string_view class_name() const override { return "EconomyItemResourceData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string id;
    double count = 0.0;
};

}  // namespace orvik
