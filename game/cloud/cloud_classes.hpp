#pragma once

namespace orvik {

class ClassRegistry;

// The games service's classes that scene files may name: the service and the leaderboard board.
void register_cloud_classes(ClassRegistry& registry);

}  // namespace orvik
