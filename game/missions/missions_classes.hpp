#pragma once

namespace orvik {

class ClassRegistry;

// The missions' classes that scene files may name: the mission records, the givers, the
// mission menu with its items and the stage director's toggle.
void register_missions_classes(ClassRegistry& registry);

}  // namespace orvik
