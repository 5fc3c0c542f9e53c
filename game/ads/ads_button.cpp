/*
 * Offers a video by opening the screen's popup, and copies the ads service's readiness into the
 * button's disabled state on every frame. The popup, not the button, starts the video.
 */
#include "game/ads/ads_button.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/ads/ads.hpp"
#include "game/ads/ads_popup.hpp"

namespace orvik {

AdsButton::AdsButton() : TextureButton("AdsButton") { set_disabled(true); }

void AdsButton::register_class(ClassRegistry& registry) {
    registry.add<AdsButton>("AdsButton", "TextureButton").setting("is_bonus", &AdsButton::is_bonus);
}

void AdsButton::_ready() {
    pressed.connect(*this, [this] { _on_pressed(); });
    // Logged here because _mirror_ads runs each frame and would repeat it.
    if (!Ads::of(*this)) log::node_line(*this, "no ads service, the button stays disabled");
    _mirror_ads();
}

void AdsButton::_process(double) { _mirror_ads(); }

void AdsButton::_mirror_ads() {
    const Ads* ads = Ads::of(*this);
    const bool no_video = !ads || ads->disabled();
    // Sets the state only when it differs, so unchanged frames do nothing.
    if (disabled() != no_video) set_disabled(no_video);
}

void AdsButton::_on_pressed() {
    AdsPopup* popup = AdsPopup::of(*this);
    if (!popup) {
        log::node_line(*this, "no ads popup on this screen");
        return;
    }
    if (is_bonus) {
        popup->show_bonus();
    } else {
        popup->show_coins();
    }
}

}  // namespace orvik
