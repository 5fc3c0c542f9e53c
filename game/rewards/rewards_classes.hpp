#pragma once

namespace orvik {

class ClassRegistry;

// The reward classes that scene files may name: the drop reward menu, the drop stations and
// the surprise box.
void register_rewards_classes(ClassRegistry& registry);

}  // namespace orvik
