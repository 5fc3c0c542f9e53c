/*
 * Gives a drawn item its place, kept as one local transform. The setters store through _set_drawn,
 * so only a real change asks for a redraw, while the global values are derived from the ancestors
 * on request.
 */
#pragma once

#include "engine/canvas_item.hpp"

namespace orvik {

class ClassRegistry;

// A drawn item with a place: position, rotation and scale relative to the nearest 2-D ancestor.
class Node2D : public CanvasItem {
public:
    using CanvasItem::CanvasItem;
    std::string_view class_name() const override { return "Node2D"; }
    static void register_class(ClassRegistry& registry);

    Vec2 position() const { return transform_.origin; }
    void set_position(Vec2 position) { _set_drawn(transform_.origin, position); }
    double rotation() const { return transform_.rotation; }  // radians
    void set_rotation(double radians) { _set_drawn(transform_.rotation, radians); }
    double rotation_degrees() const;
    void set_rotation_degrees(double degrees);
    Vec2 scale() const { return transform_.scale; }
    void set_scale(Vec2 scale) { _set_drawn(transform_.scale, scale); }

    const Transform2D& transform() const { return transform_; }
    // Nothing is cached: each call climbs the ancestors again, so a moved parent counts at once,
    // at a cost that grows with depth.
    Transform2D global_transform() const;
    Vec2 global_position() const { return global_transform().origin; }
    void set_global_position(Vec2 position);

private:
    Transform2D transform_;
};

}  // namespace orvik
