/*
 * Registers the pack entry type and its three settings, with big_image declared as an image rather
 * than plain text.
 */
#include "game/shop/purchase_item_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void PurchaseItemData::register_class(ClassRegistry& registry) {
    registry.add<PurchaseItemData>("PurchaseItemData", "KestData")
        .setting("item_id", &PurchaseItemData::item_id)
        .setting("count", &PurchaseItemData::count)
        .setting("big_image", SettingType::Kind::Image, &PurchaseItemData::big_image);
}

}  // namespace orvik
