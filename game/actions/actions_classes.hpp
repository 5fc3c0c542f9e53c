#pragma once

namespace orvik {

class ClassRegistry;

// The action components that scene files may name: the progress button bar, the use-item
// action, grab piles, deposits and their completion group.
void register_actions_classes(ClassRegistry& registry);

}  // namespace orvik
