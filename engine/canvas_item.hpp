#pragma once

#include "engine/math.hpp"
#include "engine/node.hpp"

namespace orvik {

// Anything drawn: visibility and a colour with alpha that tints it and its children.
class CanvasItem : public Node {
public:
    using Node::Node;
    std::string_view class_name() const override { return "CanvasItem"; }

    bool visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    // Hidden when this item or any drawn ancestor is hidden; plain nodes in between pass through.
    bool is_visible_in_tree() const;

    const Color& modulate() const { return modulate_; }
    void set_modulate(const Color& color) { modulate_ = color; }
    // The product of the modulates from the top of the tree down to this item.
    Color global_modulate() const;

private:
    bool visible_ = true;
    Color modulate_;
};

}  // namespace orvik
