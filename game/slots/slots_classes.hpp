#pragma once

namespace orvik {

class ClassRegistry;

// The save-slot screen's classes that scene files may name: the screen, the slot view, the
// delete confirmation, the rating prompt, the cloud dialogue and the sign-in button.
void register_slots_classes(ClassRegistry& registry);

}  // namespace orvik
