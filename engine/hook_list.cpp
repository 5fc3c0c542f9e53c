/*
 * Keeps a flat list of the nodes that want one hook, each parent before its children. Changes only
 * mark it: a wanting node makes it stale, a dropped one leaves a null hole, and _begin rebuilds or
 * compacts it before the next walk. During a walk position_ names a place in the tree, not in the
 * list, so _resume can rebuild the list and find where to go on.
 */
#include "engine/hook_list.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/node.hpp"

namespace orvik {

HookSlot& HookList::_slot(Node& node) const { return node._hook_slot(hook_); }

void HookList::update(Node& node) {
    if (_slot(node).wanted) {
        stale_ = true;
    } else {
        drop(node);
    }
}

void HookList::drop(Node& node) {
    HookSlot& slot = _slot(node);
    if (slot.index == HookSlot::unlisted) return;
    // Nulled rather than erased, so the indices kept in later nodes' slots stay right.
    members_[slot.index] = nullptr;
    slot.index = HookSlot::unlisted;
    holes_ = true;
}

void HookList::before_detach(const Node& child) {
    if (!walking_) return;
    const Node* parent = child.parent();
    const size_t index = child.index_in_parent();
    // The walk stands inside the leaving subtree, so it moves to that child's index, which the
    // next sibling takes over.
    if (position_.parent == &child || child.is_ancestor_of(*position_.parent)) {
        position_ = {parent, index};
    } else if (position_.parent == parent && index < position_.child) {
        // With position_.child at 2, detaching child 0 moves the awaited child to 1.
        --position_.child;
    }
}

bool HookList::_begin(Node& root) {
    if (walking_) {
        log::line(hook_ == NodeHook::frame ? "SceneTree: a frame stepped from inside a frame's _process is not walked"
                                           : "SceneTree: an event sent from inside an _input is not walked");
        return false;
    }
    if (stale_) {
        _rebuild(root);
    } else if (holes_) {
        _compact();
    }
    walking_ = true;
    next_ = 0;
    return true;
}

void HookList::_end() {
    walking_ = false;
    position_ = {};
    // A list rebuilt during a walk keeps that walk's exceptions (a subtree being walked stays
    // in even when queued for freeing), so the next walk builds it afresh.
    if (rebuilt_while_walking_) stale_ = true;
    rebuilt_while_walking_ = false;
}

void HookList::_resume(Node& root) {
    _rebuild(root);
    next_ = resume_at_;
    rebuilt_while_walking_ = true;
}

void HookList::_rebuild(Node& root) {
    // Each non-null member is dereferenced here, so a node must be dropped before it is destroyed.
    for (Node* node : members_) {
        if (node) _slot(*node).index = HookSlot::unlisted;
    }
    members_.clear();
    resume_at_ = HookSlot::unlisted;
    stale_ = false;
    holes_ = false;
    _collect(root);
    if (resume_at_ == HookSlot::unlisted) resume_at_ = members_.size();
}

void HookList::_collect(Node& node) {
    if (node.queued_for_deletion_ && !_walk_is_inside(node)) return;
    HookSlot& slot = _slot(node);
    if (slot.wanted) {
        slot.index = members_.size();
        members_.push_back(&node);
    }
    const bool holds_position = &node == position_.parent;
    for (size_t i = 0; i < node.children_.size(); ++i) {
        if (holds_position && i == position_.child) resume_at_ = members_.size();
        _collect(*node.children_[i]);
    }
    // Past the last child, the walk resumes after this node's whole subtree.
    if (holds_position && position_.child >= node.children_.size()) resume_at_ = members_.size();
}

bool HookList::_walk_is_inside(const Node& node) const {
    return position_.parent && (&node == position_.parent || node.is_ancestor_of(*position_.parent));
}

void HookList::_compact() {
    std::erase(members_, nullptr);
    for (size_t i = 0; i < members_.size(); ++i) _slot(*members_[i]).index = i;
    holes_ = false;
}

}  // namespace orvik
