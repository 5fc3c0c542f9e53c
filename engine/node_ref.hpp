#pragma once

#include <memory>

namespace orvik {

class Node;

// Shared cell that points at a live node; the node clears it when it is destroyed.
struct NodeAnchor {
    Node* node = nullptr;
};

// A weak handle to a node: reads as empty once the node is freed.
template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(std::shared_ptr<NodeAnchor> anchor, T* node) : anchor_(std::move(anchor)), node_(node) {}

    T* get() const { return anchor_ && anchor_->node ? node_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { anchor_.reset(), node_ = nullptr; }

private:
    std::shared_ptr<NodeAnchor> anchor_;
    T* node_ = nullptr;  // the node as T, valid while the anchor is set
};

}  // namespace orvik
