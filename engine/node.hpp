#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/hook_list.hpp"
#include "engine/input_event.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

class ClassRegistry;
class SceneTree;

// A node of the scene tree: a name, owned children, groups and the four hooks.
// Hooks are called by the tree: _enter_tree top-down when a subtree joins a running tree,
// _ready bottom-up (children first) the first time it joins, _exit_tree when it leaves.
class Node {
public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The class name as registered for scene files.
    virtual std::string_view class_name() const { return "Node"; }
    static void register_class(ClassRegistry& registry);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_; }

    // Takes ownership; the child enters the tree at once when this node is in it.
    Node& add_child(std::unique_ptr<Node> child);
    template <class T>
    T& add_child(std::unique_ptr<T> child) {
        T& ref = *child;
        add_child(std::unique_ptr<Node>(std::move(child)));
        return ref;
    }
    template <class T, class... Args>
    T& make_child(Args&&... args) {
        return add_child(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Detaches a direct child (it leaves the tree) and hands it back.
    std::unique_ptr<Node> remove_child(Node& child);

    size_t child_count() const { return children_.size(); }
    Node* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* find_child(std::string_view name) const;
    size_t index_in_parent() const;

    // Resolves "a/b", "../c", "." and absolute "/root/..." paths; null when nothing is there.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    // "/root/Manager/ItemsData" inside a tree; the chain of names up to the top otherwise.
    std::string path() const;
    bool is_ancestor_of(const Node& other) const;

    // Whether this node keeps itself and everything under it from being drawn and tapped:
    // a hidden drawn item or a hidden part of a building model. Plain nodes never do.
    virtual bool hides_subtree() const { return false; }
    // Shown: neither this node nor any ancestor hides its subtree.
    bool is_visible_in_tree() const;
    // When this node came into view for the last time: the later of its entering the tree and
    // the last moment it or an ancestor stopped hiding its subtree, as the tree's time and its
    // count of presses then. Meaningful while it is inside the tree and visible in it.
    struct ShownMark {
        double time = 0.0;
        uint64_t presses = 0;
    };
    ShownMark shown_in_tree_since() const;

    void add_to_group(std::string group);
    void remove_from_group(std::string_view group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& groups() const { return groups_; }

    // Frees the node at the end of the frame (immediately detached from nothing until then).
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }

    // Whether the tree calls _process each frame; a node may switch it off while it is idle.
    void set_process(bool on) { _want_hook(NodeHook::frame, on); }
    bool is_processing() const { return _hook_slot(NodeHook::frame).wanted; }

    const std::shared_ptr<NodeAnchor>& anchor() const { return anchor_; }
    template <class T = Node>
    NodeRef<T> ref() {
        return NodeRef<T>(anchor_, static_cast<T*>(this));
    }

protected:
    virtual void _enter_tree() {}
    virtual void _ready() {}
    virtual void _exit_tree() {}
    // The tree walks only the nodes that may take these. These base versions, reached only by
    // a class that does not override them, take the node out of their walk for good at its
    // first frame or event, so no class has to declare its hooks. Overrides do not call them.
    virtual void _process(double delta);
    virtual void _input(const InputEvent& event);
    virtual void _notification(Notification /*what*/) {}

    // Stores a value the node is drawn by, and tells the tree only when it differs, so a widget
    // that sets the same value every frame does not force a redraw.
    template <class T, class V>
    void _set_drawn(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        _drawing_changed();
    }
    void _drawing_changed();
    // Sets the flag by which a node hides its subtree. Coming into view is noted for the buttons'
    // press guard; hidden and shown again within one frame, the node never left the screen, so it
    // has not come into view anew.
    void _set_visible_flag(bool& flag, bool visible);

private:
    friend class SceneTree;
    friend class HookList;

    void _note_hidden();
    void _note_shown();

    HookSlot& _hook_slot(NodeHook hook) { return hook_slots_[static_cast<size_t>(hook)]; }
    const HookSlot& _hook_slot(NodeHook hook) const { return hook_slots_[static_cast<size_t>(hook)]; }
    void _want_hook(NodeHook hook, bool on);
    void _propagate_enter(SceneTree& tree);
    void _propagate_ready();
    void _propagate_exit();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    std::shared_ptr<NodeAnchor> anchor_;
    std::array<HookSlot, node_hook_count> hook_slots_{};
    ShownMark shown_since_;
    uint64_t hidden_in_frame_ = UINT64_MAX;
    bool ready_ = false;
    bool queued_for_deletion_ = false;
};

}  // namespace orvik
