#pragma once

#include "engine/node.hpp"

namespace orvik {

class ClassRegistry;

// A part of a staged building model; only whether it shows matters to the game. A hidden part
// hides what is placed under it, as a hidden drawn item does.
class Node3D : public Node {
public:
    using Node::Node;
    std::string_view class_name() const override { return "Node3D"; }
    static void register_class(ClassRegistry& registry);

    bool visible() const { return visible_; }
    void set_visible(bool visible) { _set_visible_flag(visible_, visible); }
    bool hides_subtree() const override { return !visible_; }

private:
    bool visible_ = true;
};

}  // namespace orvik
