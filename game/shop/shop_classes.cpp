/*
 * Hands one registry to the static register_class of each shop class in turn; the names and
 * handlers are set there, so a class added to the shop needs its own call in this list.
 */
#include "game/shop/shop_classes.hpp"

#include "game/shop/google_play_billing.hpp"
#include "game/shop/purchase_data.hpp"
#include "game/shop/purchase_item_data.hpp"
#include "game/shop/purchase_menu.hpp"
#include "game/shop/purchase_pack.hpp"
#include "game/shop/success_purchase_popup.hpp"

namespace orvik {

void register_shop_classes(ClassRegistry& registry) {
    PurchaseData::register_class(registry);
    PurchaseItemData::register_class(registry);
    GooglePlayBilling::register_class(registry);
    PurchaseMenu::register_class(registry);
    PurchasePack::register_class(registry);
    PurchasePackItem::register_class(registry);
    SuccessPurchasePopup::register_class(registry);
}

}  // namespace orvik
