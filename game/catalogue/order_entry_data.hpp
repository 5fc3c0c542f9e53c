#pragma once

#include <cstdint>
#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One need or reward of an order (a mission page or a notice-board order): which item, how
// many. The order kinds add how a reward is priced.
class OrderEntryData : public KestData {
public:
    enum class Type { Need, Reward };

    std::string_view class_name() const override { return "OrderEntryData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    Type type = Type::Need;
    std::string id;
    int64_t count = 0;

protected:
    using KestData::KestData;
};

}  // namespace orvik
