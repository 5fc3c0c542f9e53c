#pragma once

#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One ingredient of a priced item: how much of which item goes into one piece.
class EconomyItemResourceData : public KestData {
public:
    EconomyItemResourceData() : KestData("EconomyItemResourceData") {}
    std::string_view class_name() const override { return "EconomyItemResourceData"; }

    const std::string& id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }
    double count() const { return count_; }
    void set_count(double count) { count_ = count; }

private:
    std::string id_;
    double count_ = 0.0;
};

}  // namespace orvik
