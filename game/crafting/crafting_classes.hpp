#pragma once

namespace orvik {

class ClassRegistry;

// The crafting classes that scene files may name: the recipe records, the crafting menu with
// its rows and tool chooser, and the button that opens it.
void register_crafting_classes(ClassRegistry& registry);

}  // namespace orvik
