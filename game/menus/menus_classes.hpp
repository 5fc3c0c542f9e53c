#pragma once

namespace orvik {

class ClassRegistry;

// The menus that scene files may name.
void register_menus_classes(ClassRegistry& registry);

}  // namespace orvik
