/*
 * Registers the record of a mission giver's chain with its two settings, id and repeat.
 */
#include "game/missions/mission_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void MissionData::register_class(ClassRegistry& registry) {
    registry.add<MissionData>("MissionData", "KestData")
        .setting("id", &MissionData::id)
        .setting("repeat", &MissionData::repeat);
}

}  // namespace orvik
