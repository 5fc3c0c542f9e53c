#pragma once

#include "engine/node.hpp"

namespace orvik {

// A part of a staged building model; only whether it shows matters to the game.
class Node3D : public Node {
public:
    using Node::Node;
    std::string_view class_name() const override { return "Node3D"; }

    bool visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }

private:
    bool visible_ = true;
};

}  // namespace orvik
