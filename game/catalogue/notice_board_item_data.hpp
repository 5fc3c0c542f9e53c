#pragma once

#include <cstdint>
#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One need or reward of a notice-board order. A reward with price_tier 0 or more is paid
// from the value of the order's needs at that tier instead of `count`.
class NoticeBoardItemData : public KestData {
public:
    enum class Type { Need, Reward };

    NoticeBoardItemData() : KestData("NoticeBoardItemData") {}
    std::string_view class_name() const override { return "NoticeBoardItemData"; }

    Type type() const { return type_; }
    void set_type(Type type) { type_ = type; }
    const std::string& id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }
    int64_t count() const { return count_; }
    void set_count(int64_t count) { count_ = count; }
    int price_tier() const { return price_tier_; }
    void set_price_tier(int tier) { price_tier_ = tier; }

private:
    Type type_ = Type::Need;
    std::string id_;
    int64_t count_ = 0;
    int price_tier_ = -1;
};

}  // namespace orvik
