#pragma once

namespace orvik {

class ClassRegistry;

// The save-slot screen's classes that scene files may name: the screen, the slot view, the
// delete confirmation and the rating prompt.
void register_slots_classes(ClassRegistry& registry);

}  // namespace orvik
