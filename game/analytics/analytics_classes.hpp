#pragma once

namespace orvik {

class ClassRegistry;

// The analytics service that scene files may name.
void register_analytics_classes(ClassRegistry& registry);

}  // namespace orvik
