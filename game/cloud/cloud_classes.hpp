#pragma once

namespace orvik {

class ClassRegistry;

// The cloud save's classes that scene files may name: the games service.
void register_cloud_classes(ClassRegistry& registry);

}  // namespace orvik
