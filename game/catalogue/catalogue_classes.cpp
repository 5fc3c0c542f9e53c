#include "game/catalogue/catalogue_classes.hpp"

#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/craft_data.hpp"
#include "game/catalogue/craft_item_data.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/economy_item_resource_data.hpp"
#include "game/catalogue/economy_manager.hpp"
#include "game/catalogue/kest_data.hpp"
#include "game/catalogue/kest_object.hpp"
#include "game/catalogue/mission_data.hpp"
#include "game/catalogue/mission_page_data.hpp"
#include "game/catalogue/mission_page_item_data.hpp"
#include "game/catalogue/notice_board_data.hpp"
#include "game/catalogue/notice_board_item_data.hpp"
#include "game/catalogue/place_data.hpp"
#include "game/catalogue/purchase_data.hpp"
#include "game/catalogue/purchase_item_data.hpp"

namespace orvik {

void register_catalogue_classes(ClassRegistry& registry) {
    KestData::register_class(registry);
    KestObject::register_class(registry);
    EconomyItemData::register_class(registry);
    EconomyItemResourceData::register_class(registry);
    EconomyManager::register_class(registry);
    CraftData::register_class(registry);
    CraftItemData::register_class(registry);
    DropItemManager::register_class(registry);
    DropItemData::register_class(registry);
    OrderEntryData::register_class(registry);
    MissionData::register_class(registry);
    MissionPageData::register_class(registry);
    MissionPageItemData::register_class(registry);
    NoticeBoardData::register_class(registry);
    NoticeBoardItemData::register_class(registry);
    PurchaseData::register_class(registry);
    PurchaseItemData::register_class(registry);
    PlaceData::register_class(registry);
    // DataManager lives with the state, but its settings are the catalogue's kinds.
    Catalogue::register_data_manager(registry);
}

}  // namespace orvik
