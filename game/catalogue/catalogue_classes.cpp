#include "game/catalogue/catalogue_classes.hpp"

#include "engine/class_registry.hpp"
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
#include "game/catalogue/purchase_data.hpp"
#include "game/catalogue/purchase_item_data.hpp"

namespace orvik {

namespace {

using Kind = SettingType::Kind;

// The needs and rewards of missions and notice-board orders share their base.
void register_order_entries(ClassRegistry& registry) {
    registry.add<OrderEntryData>("OrderEntryData", "KestData", false)
        .setting("type", SettingType::enumeration({"Need", "Reward"}), &OrderEntryData::type, &OrderEntryData::set_type)
        .setting("id", &OrderEntryData::id, &OrderEntryData::set_id)
        .setting("count", &OrderEntryData::count, &OrderEntryData::set_count);
}

void register_economy(ClassRegistry& registry) {
    registry.add<EconomyItemData>("EconomyItemData", "KestData")
        .setting("id", &EconomyItemData::id, &EconomyItemData::set_id)
        .setting("price_base", &EconomyItemData::price_base, &EconomyItemData::set_price_base)
        .setting(
            "price_tier", SettingType::list_of(SettingType::of(Kind::Real)),
            [](const EconomyItemData& record) {
                return Variant::new_array(Array(record.price_tier().begin(), record.price_tier().end()));
            },
            [](EconomyItemData& record, const Variant& value) {
                std::vector<double> tiers;
                if (const ArrayPtr& list = value.as_array()) {
                    for (const Variant& tier : *list) tiers.push_back(tier.as_real());
                }
                record.set_price_tier(std::move(tiers));
            });
    registry.add<EconomyItemResourceData>("EconomyItemResourceData", "KestData")
        .setting("id", &EconomyItemResourceData::id, &EconomyItemResourceData::set_id)
        .setting("count", &EconomyItemResourceData::count, &EconomyItemResourceData::set_count);
    registry.add<EconomyManager>("EconomyManager", "Node")
        .setting("price_tier_percent", &EconomyManager::price_tier_percent, &EconomyManager::set_price_tier_percent)
        .setting("update", &EconomyManager::update, &EconomyManager::set_update)
        .method("update_all_items", &EconomyManager::update_all_items);
}

void register_craft(ClassRegistry& registry) {
    registry.add<CraftData>("CraftData", "KestData").setting("id", &CraftData::id, &CraftData::set_id);
    registry.add<CraftItemData>("CraftItemData", "KestData")
        .setting("tool_id", &CraftItemData::tool_id, &CraftItemData::set_tool_id)
        .setting("tool_count", &CraftItemData::tool_count, &CraftItemData::set_tool_count)
        .setting("max_progress", &CraftItemData::max_progress, &CraftItemData::set_max_progress)
        .setting("need_id", &CraftItemData::need_id, &CraftItemData::set_need_id)
        .setting("need_count", &CraftItemData::need_count, &CraftItemData::set_need_count)
        .setting("need_no_cost", &CraftItemData::need_no_cost, &CraftItemData::set_need_no_cost)
        .setting("need_id_2", &CraftItemData::need_id_2, &CraftItemData::set_need_id_2)
        .setting("need_count_2", &CraftItemData::need_count_2, &CraftItemData::set_need_count_2)
        .setting("received_id", &CraftItemData::received_id, &CraftItemData::set_received_id)
        .setting("received_count", &CraftItemData::received_count, &CraftItemData::set_received_count)
        .setting("received_limit", &CraftItemData::received_limit, &CraftItemData::set_received_limit)
        .setting("bonus", &CraftItemData::bonus, &CraftItemData::set_bonus)
        .setting("tool_upgrade", &CraftItemData::tool_upgrade, &CraftItemData::set_tool_upgrade)
        .setting("is_tutorial", &CraftItemData::is_tutorial, &CraftItemData::set_is_tutorial);
}

void register_drop(ClassRegistry& registry) {
    registry.add<DropItemManager>("DropItemManager", "KestData")
        .setting("id", &DropItemManager::id, &DropItemManager::set_id)
        .setting("get_min_count", &DropItemManager::get_min_count, &DropItemManager::set_get_min_count)
        .setting("get_max_count", &DropItemManager::get_max_count, &DropItemManager::set_get_max_count);
    registry.add<DropItemData>("DropItemData", "KestData")
        .setting("id", &DropItemData::id, &DropItemData::set_id)
        .setting("chance_count", &DropItemData::chance_count, &DropItemData::set_chance_count)
        .setting("max_count", &DropItemData::max_count, &DropItemData::set_max_count)
        .setting("always_count", &DropItemData::always_count, &DropItemData::set_always_count);
}

void register_missions(ClassRegistry& registry) {
    registry.add<MissionData>("MissionData", "KestData")
        .setting("id", &MissionData::id, &MissionData::set_id)
        .setting("repeat", &MissionData::repeat, &MissionData::set_repeat);
    registry.add<MissionPageData>("MissionPageData", "KestData");
    registry.add<MissionPageItemData>("MissionPageItemData", "OrderEntryData")
        .setting("sell_tier", &MissionPageItemData::sell_tier, &MissionPageItemData::set_sell_tier);
}

void register_notice_board(ClassRegistry& registry) {
    registry.add<NoticeBoardData>("NoticeBoardData", "KestData").setting("id", &NoticeBoardData::id, &NoticeBoardData::set_id);
    registry.add<NoticeBoardItemData>("NoticeBoardItemData", "OrderEntryData")
        .setting("price_tier", &NoticeBoardItemData::price_tier, &NoticeBoardItemData::set_price_tier);
}

void register_purchases(ClassRegistry& registry) {
    registry.add<PurchaseData>("PurchaseData", "KestData")
        .setting("id", &PurchaseData::id, &PurchaseData::set_id)
        .setting("pack_image", Kind::Image, &PurchaseData::pack_image, &PurchaseData::set_pack_image)
        .setting("column", &PurchaseData::column, &PurchaseData::set_column)
        .setting("padding", &PurchaseData::padding, &PurchaseData::set_padding);
    registry.add<PurchaseItemData>("PurchaseItemData", "KestData")
        .setting("item_id", &PurchaseItemData::item_id, &PurchaseItemData::set_item_id)
        .setting("count", &PurchaseItemData::count, &PurchaseItemData::set_count)
        .setting("big_image", Kind::Image, &PurchaseItemData::big_image, &PurchaseItemData::set_big_image);
}

}  // namespace

void register_catalogue_classes(ClassRegistry& registry) {
    // Bases only: a data scene groups its records under plain nodes.
    registry.add<KestData>("KestData", "Node", false);
    registry.add<KestObject>("KestObject", "Node2D", false);
    register_economy(registry);
    register_craft(registry);
    register_drop(registry);
    register_order_entries(registry);
    register_missions(registry);
    register_notice_board(registry);
    register_purchases(registry);
}

}  // namespace orvik
