/*
 * Makes analytics, the ad classes and billing known to the registry in one call, with each class
 * adding its own entry.
 */
#include "game/services/services_classes.hpp"

#include "game/services/ads.hpp"
#include "game/services/ads_button.hpp"
#include "game/services/ads_popup.hpp"
#include "game/services/analytics.hpp"
#include "game/services/google_play_billing.hpp"

namespace orvik {

void register_services_classes(ClassRegistry& registry) {
    Analytics::register_class(registry);
    Ads::register_class(registry);
    AdsPopup::register_class(registry);
    AdsButton::register_class(registry);
    GooglePlayBilling::register_class(registry);
}

}  // namespace orvik
