/*
 * Makes the mission record known to scene files as a kind of KestData.
 */
#include "game/missions/mission_page_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void MissionPageData::register_class(ClassRegistry& registry) {
    registry.add<MissionPageData>("MissionPageData", "KestData");
}

}  // namespace orvik
