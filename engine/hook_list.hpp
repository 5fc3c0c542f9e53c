#pragma once

#include <cstddef>
#include <vector>

namespace orvik {

class Node;

// The per-node hooks the tree walks: _process each frame and _input for each event.
enum class NodeHook { frame, input };
constexpr size_t node_hook_count = 2;

// A node's part in one hook's list: whether it takes the hook, and its place in the list.
struct HookSlot {
    static constexpr size_t unlisted = static_cast<size_t>(-1);
    bool wanted = true;
    size_t index = unlisted;
};

// The nodes of one tree that take one hook, in tree order (parents before their children,
// earlier siblings first), so that a walk costs what its members cost, not what the tree
// holds. It is rebuilt from the tree only when a node may have joined: it entered the tree,
// asked for the hook again, or a subtree was queued for freeing. A node that leaves the tree or
// stops taking the hook only leaves a hole, closed before the next walk.
class HookList {
public:
    explicit HookList(NodeHook hook) : hook_(hook) {}

    // A node entered the tree or its wish changed.
    void update(Node& node);
    // Something was queued for freeing: its subtree is left out from now on.
    void invalidate() { stale_ = true; }
    // Out at once, also in the middle of a walk.
    void drop(Node& node);
    // Before `child` leaves the tree: a walk in progress inside it goes on right after it.
    void before_detach(const Node& child);

    // Calls `hook(node)` on each member in tree order while it returns true. Changes the hooks
    // make to the tree count at once, as in a walk over the tree itself: a node that lands
    // ahead of the walk is reached in this walk, one behind it in the next; a node queued for
    // freeing ahead of the walk is not reached, nor is anything under it (a queued node the walk
    // is already inside is walked to its end).
    template <class Hook>
    void walk(Node& root, Hook&& hook) {
        if (!_begin(root)) return;
        while (next_ < members_.size()) {
            Node* node = members_[next_++];
            if (!node) continue;
            position_ = {node, 0};
            const bool go_on = hook(*node);
            if (stale_) _resume(root);
            if (!go_on) break;
        }
        _end();
    }

private:
    // Where a walk stands: next at `parent`'s child number `child`, then on after `parent`.
    struct Position {
        const Node* parent = nullptr;
        size_t child = 0;
    };

    HookSlot& _slot(Node& node) const;
    bool _begin(Node& root);
    void _end();
    void _resume(Node& root);
    void _rebuild(Node& root);
    void _collect(Node& node);
    void _compact();
    bool _walk_is_inside(const Node& node) const;

    NodeHook hook_;
    std::vector<Node*> members_;  // null where a node dropped out since the last rebuild
    bool stale_ = true;
    bool holes_ = false;
    bool walking_ = false;
    bool rebuilt_while_walking_ = false;
    size_t next_ = 0;
    Position position_;
    size_t resume_at_ = 0;
};

}  // namespace orvik
