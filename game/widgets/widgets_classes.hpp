#pragma once

namespace orvik {

class ClassRegistry;

// The item-bound widgets, the layout nodes and the layout service that scene files may name.
void register_widgets_classes(ClassRegistry& registry);

}  // namespace orvik
