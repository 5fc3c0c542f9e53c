#pragma once

namespace orvik {

class ClassRegistry;

// The shop's classes that scene files may name: the pack records, the store link, the shop
// menu with its tiles and the thanks.
void register_shop_classes(ClassRegistry& registry);

}  // namespace orvik
