/*
 * Asks the player whether to watch a video and passes the chosen reward route on to the ads
 * service. Opening stores the mode and shows the matching part; the yes button hands that mode to
 * show_ads, and both buttons close the popup.
 */
#include "game/ads/ads_popup.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "game/ads/ads.hpp"

namespace orvik {

// Joining the group is what lets of() find the popup without knowing its path.
AdsPopup::AdsPopup() : Node2D("AdsPopup") { add_to_group(group); }

void AdsPopup::register_class(ClassRegistry& registry) {
    registry.add<AdsPopup>("AdsPopup", "Node2D")
        .method("show_coins", &AdsPopup::show_coins)
        .method("show_bonus", &AdsPopup::show_bonus)
        .method("_on_YesButton_pressed", &AdsPopup::_on_YesButton_pressed)
        .method("_on_NoButton_pressed", &AdsPopup::_on_NoButton_pressed);
}

// Returns null outside a tree, or when the group's first node is not an AdsPopup.
AdsPopup* AdsPopup::of(const Node& node) {
    SceneTree* tree = node.tree();
    return tree ? dynamic_cast<AdsPopup*>(tree->first_in_group(group)) : nullptr;
}

void AdsPopup::_ready() {
    coin_energy_ = find_part<CanvasItem>(*this, "CoinEnergy");
    bonus_ = find_part<CanvasItem>(*this, "Bonus");
}

void AdsPopup::show_coins() { _open(false); }

void AdsPopup::show_bonus() { _open(true); }

void AdsPopup::_open(bool bonus) {
    is_bonus_ = bonus;
    show();
    if (coin_energy_) coin_energy_->set_visible(!bonus);
    if (bonus_) bonus_->set_visible(bonus);
}

void AdsPopup::_on_YesButton_pressed() {
    if (Ads* ads = Ads::of(*this)) {
        ads->show_ads(is_bonus_);
    } else {
        log::node_line(*this, "no ads service, no video shown");
    }
    _close();
}

void AdsPopup::_on_NoButton_pressed() { _close(); }

void AdsPopup::_close() {
    hide();
    if (coin_energy_) coin_energy_->hide();
    if (bonus_) bonus_->hide();
}

}  // namespace orvik
