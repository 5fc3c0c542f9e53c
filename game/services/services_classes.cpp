#include "game/services/services_classes.hpp"

#include "game/services/ads.hpp"
#include "game/services/ads_button.hpp"
#include "game/services/ads_popup.hpp"
#include "game/services/analytics.hpp"
#include "game/services/google_play_billing.hpp"
#include "game/services/purchase_menu.hpp"
#include "game/services/purchase_pack.hpp"
#include "game/services/success_purchase_popup.hpp"

namespace orvik {

void register_services_classes(ClassRegistry& registry) {
    Analytics::register_class(registry);
    Ads::register_class(registry);
    AdsPopup::register_class(registry);
    AdsButton::register_class(registry);
    GooglePlayBilling::register_class(registry);
    PurchaseMenu::register_class(registry);
    PurchasePack::register_class(registry);
    PurchasePackItem::register_class(registry);
    SuccessPurchasePopup::register_class(registry);
}

}  // namespace orvik
