/*
 * Passes the one registry to the register_class of each action component in turn, so a component
 * becomes known to the registry through its own code and a new one needs its call added here.
 */
#include "game/actions/actions_classes.hpp"

#include "game/actions/button_bar.hpp"
#include "game/actions/buy_sell.hpp"
#include "game/actions/complete_group.hpp"
#include "game/actions/exchange_item.hpp"
#include "game/actions/grab_item.hpp"
#include "game/actions/put_item.hpp"
#include "game/actions/use_item.hpp"

namespace orvik {

void register_actions_classes(ClassRegistry& registry) {
    ButtonBar::register_class(registry);
    UseItem::register_class(registry);
    GrabItem::register_class(registry);
    PutItem::register_class(registry);
    CompleteGroup::register_class(registry);
    ExchangeItem::register_class(registry);
    BuySell::register_class(registry);
}

}  // namespace orvik
