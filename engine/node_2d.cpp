/*
 * Converts between a node's own transform and the scene-wide one. Both directions look for the
 * nearest Node2D ancestor, passing over other kinds of node between, and without one the local
 * values are already the global ones.
 */
#include "engine/node_2d.hpp"

#include <numbers>

#include "engine/class_registry.hpp"

namespace orvik {

// Scene settings give the rotation in degrees, while the transform holds radians.
void Node2D::register_class(ClassRegistry& registry) {
    registry.add<Node2D>("Node2D", "CanvasItem")
        .setting("position", &Node2D::position, &Node2D::set_position)
        .setting("rotation", &Node2D::rotation_degrees, &Node2D::set_rotation_degrees)
        .setting("scale", &Node2D::scale, &Node2D::set_scale);
}

double Node2D::rotation_degrees() const { return transform_.rotation * 180.0 / std::numbers::pi; }

void Node2D::set_rotation_degrees(double degrees) { set_rotation(degrees * std::numbers::pi / 180.0); }

Transform2D Node2D::global_transform() const {
    for (const Node* at = parent(); at; at = at->parent()) {
        if (auto* parent_2d = dynamic_cast<const Node2D*>(at)) return parent_2d->global_transform().then(transform_);
    }
    return transform_;
}

void Node2D::set_global_position(Vec2 position) {
    for (const Node* at = parent(); at; at = at->parent()) {
        if (auto* parent_2d = dynamic_cast<const Node2D*>(at)) {
            // Invert the parent's transform for the origin.
            const Transform2D p = parent_2d->global_transform();
            // Undoes Transform2D::apply in reverse: shift, turn, scale. With the parent at (10,
            // 0), scale 2 and no turn, global (16, 0) becomes local (3, 0).
            const Vec2 d = position - p.origin;
            const double c = std::cos(-p.rotation);
            const double s = std::sin(-p.rotation);
            const Vec2 unrotated{d.x * c - d.y * s, d.x * s + d.y * c};
            // A scale of 0 cannot be divided out, so that axis gets 0.
            set_position(
                {p.scale.x != 0 ? unrotated.x / p.scale.x : 0.0, p.scale.y != 0 ? unrotated.y / p.scale.y : 0.0});
            return;
        }
    }
    set_position(position);
}

}  // namespace orvik
