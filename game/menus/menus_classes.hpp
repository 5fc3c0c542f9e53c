#pragma once

namespace orvik {

class ClassRegistry;

// The menu components that scene files may name.
void register_menus_classes(ClassRegistry& registry);

}  // namespace orvik
