/*
 * Hands one registry to the six classes of the screen in turn, each of which registers itself; a
 * further class that scene files should name needs its own call here.
 */
#include "game/slots/slots_classes.hpp"

#include "game/slots/are_you_sure_delete_slot.hpp"
#include "game/slots/cloud_menu.hpp"
#include "game/slots/google_play_button.hpp"
#include "game/slots/how_like_game.hpp"
#include "game/slots/save_load_scene.hpp"
#include "game/slots/save_slot.hpp"

namespace orvik {

void register_slots_classes(ClassRegistry& registry) {
    SaveLoadScene::register_class(registry);
    SaveSlot::register_class(registry);
    AreYouSureDeleteSlot::register_class(registry);
    HowLikeGame::register_class(registry);
    CloudMenu::register_class(registry);
    GooglePlayButton::register_class(registry);
}

}  // namespace orvik
