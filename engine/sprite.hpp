/*
 * Holds what a sprite draws: an image path, an offset and the centering and flip flags. The
 * setters do not assign their fields themselves but hand the field and its new value to
 * _set_drawn.
 */
#pragma once

#include <string>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// An image: a texture path under the content folder, drawn at the node's transform.
class Sprite : public Node2D {
public:
    using Node2D::Node2D;
    // The same text that register_class passes to the registry; change both together.
    std::string_view class_name() const override { return "Sprite"; }
    static void register_class(ClassRegistry& registry);

    const std::string& texture() const { return texture_; }
    // Taken by value and moved on, so a temporary path is not copied here.
    void set_texture(std::string texture) { _set_drawn(texture_, std::move(texture)); }
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { _set_drawn(offset_, offset); }
    bool centered() const { return centered_; }
    void set_centered(bool centered) { _set_drawn(centered_, centered); }
    bool flip_h() const { return flip_h_; }
    void set_flip_h(bool flip) { _set_drawn(flip_h_, flip); }
    bool flip_v() const { return flip_v_; }
    void set_flip_v(bool flip) { _set_drawn(flip_v_, flip); }

private:
    std::string texture_;
    Vec2 offset_;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace orvik
