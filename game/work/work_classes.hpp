#pragma once

namespace orvik {

class ClassRegistry;

// The work classes that scene files may name: the progress button bar, the use-item
// action, grab piles, deposits and their completion group.
void register_work_classes(ClassRegistry& registry);

}  // namespace orvik
