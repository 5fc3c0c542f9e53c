/*
 * Lists the event type names in the order of the enum, since a name's position is its number:
 * `craft` is 1, `use_item` is 17.
 */
#include "game/analytics/event_type.hpp"

namespace orvik {

std::vector<std::string> event_type_names() {
    return {"normal",       "craft",          "mission",           "building",  "purchase",    "car",
            "buy",          "sell",           "ads_impression",    "ads_bonus", "build_start", "build_end",
            "ads_multiple", "tutorial_start", "tutorial_complete", "get_crops", "get_drop",    "use_item"};
}

}  // namespace orvik
