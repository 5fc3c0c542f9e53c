#pragma once

#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One mission giver's chain: its MissionPageData children are the missions, in order.
class MissionData : public KestData {
public:
    MissionData() : KestData("MissionData") {}
    std::string_view class_name() const override { return "MissionData"; }

    const std::string& id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }
    bool repeat() const { return repeat_; }
    void set_repeat(bool on) { repeat_ = on; }

private:
    std::string id_;
    bool repeat_ = false;
};

}  // namespace orvik
