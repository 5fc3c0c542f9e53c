#pragma once

namespace orvik {

class ClassRegistry;

void register_farming_classes(ClassRegistry& registry);

}  // namespace orvik
