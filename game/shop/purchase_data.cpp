/*
 * Registers the pack type with its designer settings; price, currency, micros and token stay
 * unregistered, as the store's answers fill them at run time.
 */
#include "game/shop/purchase_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void PurchaseData::register_class(ClassRegistry& registry) {
    registry.add<PurchaseData>("PurchaseData", "KestData")
        .setting("id", &PurchaseData::id)
        .setting("pack_image", SettingType::Kind::Image, &PurchaseData::pack_image)
        .setting("column", &PurchaseData::column)
        .setting("padding", &PurchaseData::padding);
}

}  // namespace orvik
