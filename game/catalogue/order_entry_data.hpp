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

    Type type() const { return type_; }
    void set_type(Type type) { type_ = type; }
    const std::string& id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }
    int64_t count() const { return count_; }
    void set_count(int64_t count) { count_ = count; }

protected:
    using KestData::KestData;

private:
    Type type_ = Type::Need;
    std::string id_;
    int64_t count_ = 0;
};

}  // namespace orvik
