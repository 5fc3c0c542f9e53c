#include "game/services/services_classes.hpp"

#include "game/services/ads.hpp"
#include "game/services/ads_button.hpp"
#include "game/services/ads_popup.hpp"
#include "game/services/analytics.hpp"

namespace orvik {

void register_services_classes(ClassRegistry& registry) {
    Analytics::register_class(registry);
    Ads::register_class(registry);
    AdsPopup::register_class(registry);
    AdsButton::register_class(registry);
}

}  // namespace orvik
