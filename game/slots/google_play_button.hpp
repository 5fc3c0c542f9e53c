#pragma once

#include <string_view>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

class ClassRegistry;
class GooglePlayGames;

// The sign-in button of the save-slot screen. Parts: `Active` (shown while signed in),
// `Inactive` (shown while signed out) and `Button`, whose `pressed` the scene connects to
// `_on_Button_pressed`. Where the player cannot sign in (no games service, or not a phone
// build) it stays hidden, as a button that does nothing would only puzzle the player.
class GooglePlayButton : public Node2D {
public:
    using Node2D::Node2D;
    std::string_view class_name() const override { return "GooglePlayButton"; }
    static void register_class(ClassRegistry& registry);

    void _on_Button_pressed();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _show_state(bool signed_in) const;

    NodeRef<GooglePlayGames> service_;
    bool prev_signin_ = false;
};

}  // namespace orvik
