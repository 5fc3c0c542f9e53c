#pragma once

namespace orvik {

class ClassRegistry;

// The start frame's classes that scene files may name: the frame, the outside-link button and
// the book of tips.
void register_start_frame_classes(ClassRegistry& registry);

}  // namespace orvik
