#pragma once

#include <cstdint>
#include <span>

namespace orvik {

class ItemData;

// One need of a mission as the rules see it: the record of the item asked for (none when the
// designer named an item without one) and how many pieces are asked.
struct MissionNeed {
    const ItemData* record = nullptr;
    int64_t count = 0;
};

// What a reward gives. A reward without a tier (`sell_tier` below 0) gives its own `count`; a
// tiered one is paid from the value of what is delivered: the sum over the needs of their
// record's price at that tier times the amount asked, rounded down. A need whose record is
// missing, or whose price list has no such tier, adds nothing.
int64_t mission_reward_amount(int sell_tier, int64_t count, std::span<const MissionNeed> needs);

// Whether the player holds every need; a need without a record can never be delivered.
bool can_finish_mission(std::span<const MissionNeed> needs);

}  // namespace orvik
