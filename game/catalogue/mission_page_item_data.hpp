#pragma once

#include <cstdint>
#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One need or reward of a mission. A reward with sell_tier 0 or more is paid from the value
// of the mission's needs instead of `count`.
class MissionPageItemData : public KestData {
public:
    enum class Type { Need, Reward };

    MissionPageItemData() : KestData("MissionPageItemData") {}
    std::string_view class_name() const override { return "MissionPageItemData"; }

    Type type() const { return type_; }
    void set_type(Type type) { type_ = type; }
    const std::string& id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }
    int64_t count() const { return count_; }
    void set_count(int64_t count) { count_ = count; }
    int sell_tier() const { return sell_tier_; }
    void set_sell_tier(int tier) { sell_tier_ = tier; }

private:
    Type type_ = Type::Need;
    std::string id_;
    int64_t count_ = 0;
    int sell_tier_ = -1;
};

}  // namespace orvik
