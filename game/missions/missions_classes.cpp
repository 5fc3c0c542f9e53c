/*
 * Gathers the registration of the mission classes in one call. The parents that the page and item
 * records name, KestData and OrderEntryData, are not added here and must be registered elsewhere.
 */
#include "game/missions/missions_classes.hpp"

#include "game/missions/mission_activator.hpp"
#include "game/missions/mission_data.hpp"
#include "game/missions/mission_menu.hpp"
#include "game/missions/mission_menu_items.hpp"
#include "game/missions/mission_page_data.hpp"
#include "game/missions/mission_page_item_data.hpp"
#include "game/missions/stage_director.hpp"

namespace orvik {

void register_missions_classes(ClassRegistry& registry) {
    MissionData::register_class(registry);
    MissionPageData::register_class(registry);
    MissionPageItemData::register_class(registry);
    MissionActivator::register_class(registry);
    MissionMenu::register_class(registry);
    MissionMenuNeedItem::register_class(registry);
    MissionMenuRewardItem::register_class(registry);
    // StageDirector itself is abstract, so only its toggle can be created from a scene.
    StageDirectorToggle::register_class(registry);
}

}  // namespace orvik
