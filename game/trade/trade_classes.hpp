#pragma once

namespace orvik {

class ClassRegistry;

// The trade classes that scene files may name: exchange offers and buy/sell counters.
void register_trade_classes(ClassRegistry& registry);

}  // namespace orvik
