/*
 * Keeps the node hierarchy: a parent owns its children, and a node inside a running tree also
 * points at that tree. Joining and leaving walk the whole subtree, setting or clearing that
 * pointer, entering or dropping group memberships and calling the hooks on the way. Group, drawing
 * and hook changes are passed on to the tree only while the pointer is set; outside a tree the
 * groups and hook wishes stay on the node, and the groups are handed over on entry.
 */
#include "engine/node.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

Node::Node(std::string name) : name_(std::move(name)), anchor_(std::make_shared<NodeAnchor>(NodeAnchor{this})) {}

void Node::register_class(ClassRegistry& registry) { registry.add<Node>("Node", ""); }

Node::~Node() {
    // The handles share this cell, so clearing it empties every NodeRef to the node at once.
    anchor_->node = nullptr;
    if (tree_) {
        // Destroyed without leaving the tree first (the tree itself is going away): drop the
        // group entries so no list points at a dead node.
        for (const std::string& group : groups_) tree_->_leave_group(*this, group);
        tree_->_left(*this);
    }
    // Children go before their parent's fields, so their groups are cleared above too.
    while (!children_.empty()) children_.pop_back();
}

Node& Node::add_child(std::unique_ptr<Node> child) {
    Node& ref = *child;
    ref.parent_ = this;
    children_.push_back(std::move(child));
    _drawing_changed();
    if (tree_) {
        // The whole subtree enters before the first _ready runs, so a _ready hook can reach the
        // nodes beside and below it by path.
        ref._propagate_enter(*tree_);
        ref._propagate_ready();
    }
    return ref;
}

// Null when `child` is not a direct child. The caller owns the result, and dropping it destroys
// the subtree. ready_ stays set, so a node added back gets _enter_tree again but not _ready.
std::unique_ptr<Node> Node::remove_child(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    _drawing_changed();
    if (child.tree_) {
        // Told before the exit hooks run, while the subtree still has its tree pointers and
        // groups.
        child.tree_->_detaching(child);
        child._propagate_exit();
    }
    // Find again: _exit_tree hooks may have changed the list.
    it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

Node* Node::find_child(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

size_t Node::index_in_parent() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

Node* Node::get_node(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Node* at = this;
    // An absolute path climbs to the topmost node, whose name must match the first part:
    // "/root/A/B" checks "root" and goes on with "A/B".
    if (path.front() == '/') {
        while (at->parent_) at = at->parent_;
        path.remove_prefix(1);
        const size_t slash = path.find('/');
        if (path.substr(0, slash) != at->name_) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "a/b/" both lead where "a/b" does.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Going above the topmost node gives null and ends the search below.
            at = at->parent_;
        } else {
            at = at->find_child(part);
        }
        if (!at) return nullptr;
    }
    return const_cast<Node*>(at);
}

std::string Node::path() const {
    std::vector<const Node*> chain;
    for (const Node* at = this; at; at = at->parent_) chain.push_back(at);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The leading slash marks a path inside a tree: "/root/A" there, "Top/A" outside.
        if (tree_ || it != chain.rbegin()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

bool Node::is_visible_in_tree() const {
    for (const Node* at = this; at; at = at->parent()) {
        if (at->hides_subtree()) return false;
    }
    return true;
}

Node::ShownMark Node::shown_in_tree_since() const {
    ShownMark since = shown_since_;
    for (const Node* at = parent_; at; at = at->parent_) {
        // Presses decide first and time only breaks a tie: 4 presses at time 2 is later than 3
        // presses at time 5.
        if (at->shown_since_.presses > since.presses ||
            (at->shown_since_.presses == since.presses && at->shown_since_.time > since.time)) {
            since = at->shown_since_;
        }
    }
    return since;
}

// The notes must come before the flag is stored, since they read the old state through
// hides_subtree(). Setting the value it already has therefore notes nothing.
void Node::_set_visible_flag(bool& flag, bool visible) {
    if (visible) {
        _note_shown();
    } else {
        _note_hidden();
    }
    _set_drawn(flag, visible);
}

void Node::_note_hidden() {
    if (tree_ && !hides_subtree()) hidden_in_frame_ = tree_->frame();
}

void Node::_note_shown() {
    // Hidden in frame 10 and shown in frame 10 keeps the old mark; shown in frame 11 sets a new
    // one. The starting UINT64_MAX stands for never hidden.
    if (tree_ && hides_subtree() && hidden_in_frame_ != tree_->frame()) {
        shown_since_ = {tree_->time(), tree_->press_count()};
    }
}

bool Node::is_ancestor_of(const Node& other) const {
    for (const Node* at = other.parent_; at; at = at->parent_) {
        if (at == this) return true;
    }
    return false;
}

void Node::add_to_group(std::string group) {
    if (is_in_group(group)) return;
    groups_.push_back(std::move(group));
    if (tree_) tree_->_join_group(*this, groups_.back());
}

void Node::remove_from_group(std::string_view group) {
    auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    // Done before the erase, as `group` may be a view of the very string being erased.
    if (tree_) tree_->_leave_group(*this, group);
    groups_.erase(it);
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::queue_free() {
    // A second call does nothing, so the tree is handed the node once. Outside a tree only the
    // flag is set.
    if (queued_for_deletion_) return;
    queued_for_deletion_ = true;
    if (tree_) tree_->_queue_free(*this);
}

void Node::_drawing_changed() {
    if (tree_) tree_->touch_canvas();
}

void Node::_process(double /*delta*/) { set_process(false); }

void Node::_input(const InputEvent& /*event*/) { _want_hook(NodeHook::input, false); }

void Node::_want_hook(NodeHook hook, bool on) {
    HookSlot& slot = _hook_slot(hook);
    if (slot.wanted == on) return;
    slot.wanted = on;
    if (tree_) tree_->_hook_list(hook).update(*this);
}

void Node::_propagate_enter(SceneTree& tree) {
    // Pointer, mark and groups are in place before _enter_tree, so the hook can already use them.
    tree_ = &tree;
    shown_since_ = {tree.time(), tree.press_count()};
    for (const std::string& group : groups_) tree._join_group(*this, group);
    tree._entered(*this);
    _enter_tree();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->_propagate_enter(tree);
}

void Node::_propagate_ready() {
    // Walked by index because a hook may add siblings and reallocate the list. Such a sibling was
    // made ready by add_child, and ready_ keeps its hook from running twice.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->_propagate_ready();
    if (!ready_ && tree_) {
        ready_ = true;
        _ready();
    }
}

void Node::_propagate_exit() {
    for (size_t i = children_.size(); i-- > 0;) {
        // An exit hook may have shortened the list, so the index is checked again.
        if (i < children_.size()) children_[i]->_propagate_exit();
    }
    // The hook runs while the tree pointer and groups still hold; both are undone only afterwards.
    _exit_tree();
    for (const std::string& group : groups_) tree_->_leave_group(*this, group);
    tree_->_left(*this);
    tree_ = nullptr;
}

}  // namespace orvik
