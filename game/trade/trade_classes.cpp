/*
 * Passes the one registry to each trade class, which then adds its own entry.
 */
#include "game/trade/trade_classes.hpp"

#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"

namespace orvik {

void register_trade_classes(ClassRegistry& registry) {
    ExchangeItem::register_class(registry);
    BuySell::register_class(registry);
}

}  // namespace orvik
