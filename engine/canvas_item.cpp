#include "engine/canvas_item.hpp"

namespace orvik {

bool CanvasItem::is_visible_in_tree() const {
    for (const Node* at = this; at; at = at->parent()) {
        if (auto* item = dynamic_cast<const CanvasItem*>(at); item && !item->visible_) return false;
    }
    return true;
}

Color CanvasItem::global_modulate() const {
    Color result = modulate_;
    for (const Node* at = parent(); at; at = at->parent()) {
        if (auto* item = dynamic_cast<const CanvasItem*>(at)) result = result * item->modulate_;
    }
    return result;
}

}  // namespace orvik
