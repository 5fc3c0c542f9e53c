#pragma once

namespace orvik {

class ClassRegistry;

// The backpack's classes that scene files may name: the backpack, its slots and the eating panel.
void register_backpack_classes(ClassRegistry& registry);

}  // namespace orvik
