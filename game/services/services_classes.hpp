#pragma once

namespace orvik {

class ClassRegistry;

// The service classes that scene files may name: analytics.
void register_services_classes(ClassRegistry& registry);

}  // namespace orvik
