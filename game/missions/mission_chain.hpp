#pragma once

#include <cstdint>
#include <vector>

namespace orvik {

class MissionData;
class MissionPageData;
class MissionPageItemData;

// A giver's missions, in order: mission n is the n-th MissionPageData child.
std::vector<MissionPageData*> missions_of(const MissionData& chain);
// Mission `number` (from 1) of the chain; null outside the chain.
MissionPageData* mission_of(const MissionData& chain, int64_t number);
// A mission's needs and rewards, in order.
std::vector<MissionPageItemData*> items_of(const MissionPageData& mission);

}  // namespace orvik
