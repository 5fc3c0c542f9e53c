#pragma once

namespace orvik {

class ClassRegistry;

// The widget classes that scene files may name: the item-bound display widgets, the layout
// service and helpers, the selection tile and the tile grid menu.
void register_widgets_classes(ClassRegistry& registry);

}  // namespace orvik
