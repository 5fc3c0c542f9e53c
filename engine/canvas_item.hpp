#pragma once

#include "engine/math.hpp"
#include "engine/node.hpp"

namespace orvik {

class ClassRegistry;

// Anything drawn: visibility and a colour with alpha that tints it and its children.
class CanvasItem : public Node {
public:
    using Node::Node;
    std::string_view class_name() const override { return "CanvasItem"; }
    static void register_class(ClassRegistry& registry);

    bool visible() const { return visible_; }
    void set_visible(bool visible) { _set_visible_flag(visible_, visible); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool hides_subtree() const override { return !visible_; }

    const Color& modulate() const { return modulate_; }
    void set_modulate(const Color& color) { _set_drawn(modulate_, color); }
    // The product of the modulates from the top of the tree down to this item.
    Color global_modulate() const;

private:
    bool visible_ = true;
    Color modulate_;
};

}  // namespace orvik
