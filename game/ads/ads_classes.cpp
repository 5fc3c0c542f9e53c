/*
 * Registers the three rewarded-video classes by passing one registry to the register_class
 * function of each.
 */
#include "game/ads/ads_classes.hpp"

#include "game/ads/ads.hpp"
#include "game/ads/ads_button.hpp"
#include "game/ads/ads_popup.hpp"

namespace orvik {

void register_ads_classes(ClassRegistry& registry) {
    Ads::register_class(registry);
    AdsPopup::register_class(registry);
    AdsButton::register_class(registry);
}

}  // namespace orvik
