#pragma once

#include <string>
#include <vector>

namespace orvik {

// What a reported event was; components keep one as their designer setting `event_type`.
// The values are fixed: scenes and save files may hold them as numbers.
enum class EventType {
    normal,
    craft,
    mission,
    building,
    purchase,
    car,
    buy,
    sell,
    ads_impression,
    ads_bonus,
    build_start,
    build_end,
    ads_multiple,
    tutorial_start,
    tutorial_complete,
    get_crops,
    get_drop,
    use_item,
};

// The names by value, from 0, for SettingType::enumeration.
std::vector<std::string> event_type_names();

}  // namespace orvik
