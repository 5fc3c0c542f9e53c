/*
 * Ties the setting names a place record may carry to its fields, text keys and gate counts alike;
 * a new designer field on PlaceData needs its own setting line here as well as the member.
 */
#include "game/places/place_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void PlaceData::register_class(ClassRegistry& registry) {
    registry.add<PlaceData>("PlaceData", "KestData")
        .setting("id", &PlaceData::id)
        .setting("title", &PlaceData::title)
        .setting("open_after_building", &PlaceData::open_after_building)
        .setting("open_after_stages", &PlaceData::open_after_stages)
        .setting("open_after_giver", &PlaceData::open_after_giver)
        .setting("open_after_missions", &PlaceData::open_after_missions)
        .setting("locked_text", &PlaceData::locked_text);
}

}  // namespace orvik
