#pragma once

namespace orvik {

class ClassRegistry;

// Every game class that scene files may name.
void register_game_classes(ClassRegistry& registry);

}  // namespace orvik
