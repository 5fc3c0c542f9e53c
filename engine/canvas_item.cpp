/*
 * Registers visibility and tint as settings, show and hide as methods, and works out an item's
 * full tint from its own and its ancestors'.
 */
#include "engine/canvas_item.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void CanvasItem::register_class(ClassRegistry& registry) {
    registry.add<CanvasItem>("CanvasItem", "Node", false)
        .setting("visible", &CanvasItem::visible, &CanvasItem::set_visible)
        .setting("modulate", &CanvasItem::modulate, &CanvasItem::set_modulate)
        .method("show", &CanvasItem::show)
        .method("hide", &CanvasItem::hide);
}

Color CanvasItem::global_modulate() const {
    Color result = modulate_;
    for (const Node* at = parent(); at; at = at->parent()) {
        // A plain Node in between is stepped over, so tints above it still count.
        if (auto* item = dynamic_cast<const CanvasItem*>(at)) result = result * item->modulate_;
    }
    return result;
}

}  // namespace orvik
