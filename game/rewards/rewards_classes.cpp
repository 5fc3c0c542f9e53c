/*
 * Passes one registry to the reward classes in turn; each adds its own entry under its own name.
 */
#include "game/rewards/rewards_classes.hpp"

#include "game/rewards/drop_item_menu.hpp"
#include "game/rewards/get_drop.hpp"
#include "game/rewards/surprise_button.hpp"

namespace orvik {

void register_rewards_classes(ClassRegistry& registry) {
    DropItemMenu::register_class(registry);
    GetDrop::register_class(registry);
    SurpriseButton::register_class(registry);
}

}  // namespace orvik
