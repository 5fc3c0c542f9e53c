/*
 * Shows the sign-in state by polling: _ready keeps a reference to the service and draws the
 * signed-out look, then _process compares the service's state with prev_signin_ and redraws on a
 * change. A press is passed to the service, and the new look follows from the polling, not from
 * the press.
 */
#include "game/slots/google_play_button.hpp"

#include "engine/class_registry.hpp"
#include "engine/scene_part.hpp"
#include "game/cloud/google_play_games.hpp"

namespace orvik {

void GooglePlayButton::register_class(ClassRegistry& registry) {
    registry.add<GooglePlayButton>("GooglePlayButton", "Node2D")
        .method("_on_Button_pressed", &GooglePlayButton::_on_Button_pressed);
}

void GooglePlayButton::_ready() {
    prev_signin_ = false;
    _show_state(false);
    GooglePlayGames* service = GooglePlayGames::of(*this);
    if (service) service_ = service->ref<GooglePlayGames>();
    if (!service || !service->can_sign_in()) {
        hide();
        // With nothing to show, the polling is switched off too.
        set_process(false);
    }
}

void GooglePlayButton::_process(double) {
    const GooglePlayGames* service = service_.get();
    // A service that is gone counts as signed out, which brings back Inactive.
    const bool signed_in = service && service->signed_in();
    if (signed_in == prev_signin_) return;
    prev_signin_ = signed_in;
    _show_state(signed_in);
}

void GooglePlayButton::_on_Button_pressed() {
    if (GooglePlayGames* service = service_.get()) service->google_play_games_button_pressed();
}

void GooglePlayButton::_show_state(bool signed_in) const {
    if (auto* active = find_part<CanvasItem>(*this, "Active")) active->set_visible(signed_in);
    if (auto* inactive = find_part<CanvasItem>(*this, "Inactive")) inactive->set_visible(!signed_in);
}

}  // namespace orvik
