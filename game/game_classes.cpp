/*
 * Gathers the game's modules into one registration step. The same registry is passed to each
 * module's own function in turn, and those functions add the classes, so this code knows modules
 * rather than single classes. The last step differs: the catalogue registers DataManager from the
 * table of record kinds, which is handed in here as an argument.
 */
#include "game/game_classes.hpp"

#include "game/ads/ads_classes.hpp"
#include "game/analytics/analytics_classes.hpp"
#include "game/backpack/backpack_classes.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/catalogue_classes.hpp"
#include "game/cloud/cloud_classes.hpp"
#include "game/construction/construction_classes.hpp"
#include "game/crafting/crafting_classes.hpp"
#include "game/farming/farming_classes.hpp"
#include "game/fishing/fishing_classes.hpp"
#include "game/missions/missions_classes.hpp"
#include "game/notice_board/notice_board_classes.hpp"
#include "game/places/places_classes.hpp"
#include "game/record_kinds.hpp"
#include "game/rewards/rewards_classes.hpp"
#include "game/shop/shop_classes.hpp"
#include "game/slots/slots_classes.hpp"
#include "game/start_frame/start_frame_classes.hpp"
#include "game/state/state_classes.hpp"
#include "game/trade/trade_classes.hpp"
#include "game/widgets/widgets_classes.hpp"
#include "game/work/work_classes.hpp"

namespace orvik {

// A new module needs its header above and its call in this list. The scene-flow classes are not
// part of the list; they have a function of their own, register_flow_classes.
void register_game_classes(ClassRegistry& registry) {
    register_state_classes(registry);
    register_catalogue_classes(registry);
    register_places_classes(registry);
    register_work_classes(registry);
    register_trade_classes(registry);
    register_construction_classes(registry);
    register_analytics_classes(registry);
    register_ads_classes(registry);
    register_cloud_classes(registry);
    register_slots_classes(registry);
    register_widgets_classes(registry);
    register_start_frame_classes(registry);
    register_farming_classes(registry);
    register_fishing_classes(registry);
    register_rewards_classes(registry);
    register_backpack_classes(registry);
    register_crafting_classes(registry);
    register_notice_board_classes(registry);
    register_shop_classes(registry);
    register_missions_classes(registry);
    // DataManager lives with the state; its settings are the catalogue's record kinds.
    Catalogue::register_data_manager(registry, record_kinds);
}

}  // namespace orvik
