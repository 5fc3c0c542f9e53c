/*
 * Runs a tree of nodes frame by frame. A step fires the due timers, then walks the nodes with
 * frame work, and last flushes what was deferred: frees, then the screen switch, then a restart.
 * Input takes its own path, first through the input hooks and then, if none handled it, to a press
 * target. Groups point at nodes directly and rely on nodes leaving them, whereas the free queue,
 * timers and pressed target hold references that are tested for null before use.
 */
#include "engine/scene_tree.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/press_target.hpp"
#include "engine/scene_loader.hpp"
#include "engine/timer.hpp"

namespace orvik {

namespace {
// Timers compare due times with a little slack, so that 600 frames of 1/60 s reach a
// timer due at 10 s despite the rounding of the sums.
constexpr double kTimeSlack = 1e-9;

// The standard heap keeps its greatest element in front, so ordering by "later" puts the earliest
// timer there. Equal due times fall back to the sequence: of two timers due at 2.0 with sequences
// 5 and 6, 5 fires first.
bool later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.sequence > b.sequence; }
}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    root_->_propagate_enter(*this);
    root_->_propagate_ready();
}

SceneTree::~SceneTree() {
    root_->_propagate_exit();
    // Members are destroyed in reverse order and root_ is declared first, so without this reset
    // the nodes would outlive the groups and hook lists.
    root_.reset();
}

void SceneTree::step(double delta) {
    _fire_timers(time_ + delta);
    _hook_list(NodeHook::frame).walk(*root_, [delta](Node& node) {
        node._process(delta);
        return true;
    });
    _flush();
    ++frame_;
}

void SceneTree::input(const InputEvent& event) {
    input_handled_ = false;
    _hook_list(NodeHook::input).walk(*root_, [this, &event](Node& node) {
        node._input(event);
        return !input_handled_;
    });
    if (!input_handled_) _dispatch_press(event);
    input_handled_ = false;
    if (event.type == InputEvent::Type::PointerDown) {
        ++press_count_;
        last_press_time_ = time_;
        last_press_position_ = event.position;
    }
}

void SceneTree::_dispatch_press(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::PointerDown:
        if (PressTarget* target = _topmost_press_target(*root_, event.position)) {
            // The reference is stored before the handler runs, so a target freed before the
            // release reads as null and the release is dropped.
            pressed_target_ = dynamic_cast<Node*>(target)->ref();
            target->_pointer_down(event.position);
        }
        break;
    case InputEvent::Type::PointerUp:
        if (Node* node = pressed_target_.get()) {
            // Cleared before the handler runs, so the press is already over if the handler sends
            // further input. The release counts as inside only if the same target is still topmost
            // under the pointer.
            pressed_target_.reset();
            auto* target = dynamic_cast<PressTarget*>(node);
            const bool inside = _topmost_press_target(*root_, event.position) == target;
            target->_pointer_up(event.position, inside);
        }
        break;
    case InputEvent::Type::PointerMotion:
        if (Node* node = pressed_target_.get()) dynamic_cast<PressTarget*>(node)->_pointer_motion(event.position);
        break;
    }
}

PressTarget* SceneTree::_topmost_press_target(Node& node, Vec2 position) {
    // A node queued for deletion takes its whole subtree out of the hit test.
    if (node.queued_for_deletion_) return nullptr;
    // Later siblings and children are drawn over earlier ones, so they are asked first.
    for (size_t i = node.children_.size(); i-- > 0;) {
        if (PressTarget* hit = _topmost_press_target(*node.children_[i], position)) return hit;
    }
    auto* target = dynamic_cast<PressTarget*>(&node);
    return target && target->accepts_press(position) ? target : nullptr;
}

void SceneTree::notify(Notification what) { _notify_subtree(*root_, what); }

void SceneTree::_notify_subtree(Node& node, Notification what) {
    node._notification(what);
    // The size and the child are read afresh each round, because a notification may change the
    // child list.
    for (size_t i = 0; i < node.children_.size(); ++i) _notify_subtree(*node.children_[i], what);
}

void SceneTree::set_current_scene(std::unique_ptr<Node> scene) { _replace_scene(std::move(scene)); }

// The latest request of a frame wins: a node drops a pending file, and a file drops a pending
// node.
void SceneTree::change_scene(std::unique_ptr<Node> scene) {
    pending_scene_ = std::move(scene);
    pending_scene_file_.clear();
}

void SceneTree::change_scene_to_file(std::string path) {
    pending_scene_.reset();
    pending_scene_file_ = std::move(path);
}

void SceneTree::_replace_scene(std::unique_ptr<Node> scene) {
    if (Node* old = current_scene_.get()) old->parent()->remove_child(*old);
    // The reference must be taken before the move empties scene. Setting it before add_child lets
    // code that runs on entry see the new screen as current.
    current_scene_ = scene->ref();
    root_->add_child(std::move(scene));
}

void SceneTree::_flush() {
    // Frees may queue more frees (an _exit_tree hook), so drain until empty.
    while (!free_queue_.empty()) {
        std::vector<NodeRef<Node>> queue;
        // Swapping leaves free_queue_ empty for frees queued during this pass, which would
        // otherwise invalidate the loop's iterators.
        queue.swap(free_queue_);
        for (const NodeRef<Node>& ref : queue) {
            Node* node = ref.get();
            // A node queued twice, or freed with an ancestor earlier in the pass, reads as null
            // here; one without a parent is skipped.
            if (!node || !node->parent_) continue;
            node->parent_->remove_child(*node);  // the returned owner frees it here
        }
    }
    detached_.clear();
    if (!pending_scene_file_.empty()) {
        const std::string file = std::move(pending_scene_file_);
        // Emptied before loading, so a change requested while the new scene enters is kept for the
        // next flush.
        pending_scene_file_.clear();
        std::unique_ptr<Node> scene = services_.loader ? services_.loader->instantiate(file) : nullptr;
        if (scene) {
            _replace_scene(std::move(scene));
        } else {
            log::line("SceneTree: cannot change scene to " + file);
        }
    } else if (pending_scene_) {
        _replace_scene(std::move(pending_scene_));
    }
    if (restart_requested_) {
        restart_requested_ = false;
        if (restart_handler_) {
            restart_handler_();
        } else {
            log::line("SceneTree: no restart handler, the run goes on");
        }
    }
}

void SceneTree::_queue_free(Node& node) {
    free_queue_.push_back(node.ref());
    for (HookList& list : hook_lists_) list.invalidate();
}

void SceneTree::_entered(Node& node) {
    for (HookList& list : hook_lists_) list.update(node);
}

void SceneTree::_left(Node& node) {
    for (HookList& list : hook_lists_) list.drop(node);
}

void SceneTree::_detaching(const Node& node) {
    for (HookList& list : hook_lists_) list.before_detach(node);
}

const std::vector<Node*>& SceneTree::nodes_in_group(std::string_view group) const {
    static const std::vector<Node*> none;
    auto it = groups_.find(group);
    return it == groups_.end() ? none : it->second.members;
}

Node* SceneTree::first_in_group(std::string_view group) const {
    const auto& members = nodes_in_group(group);
    return members.empty() ? nullptr : members.front();
}

uint64_t SceneTree::group_version(std::string_view group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 0 : it->second.version;
}

void SceneTree::touch_group(std::string_view group) {
    auto it = groups_.find(group);
    if (it != groups_.end()) ++it->second.version;
}

void SceneTree::_join_group(Node& node, const std::string& group) {
    Group& g = groups_[group];
    g.members.push_back(&node);
    ++g.version;
}

void SceneTree::_leave_group(Node& node, std::string_view group) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    auto& members = it->second.members;
    // Members usually leave in reverse order of joining (a subtree exits bottom-up), so search from the back.
    auto pos = std::find(members.rbegin(), members.rend(), &node);
    // A reverse iterator's base() lies one past its element, hence the next(). With members a, b,
    // c and b leaving, pos.base() is at c and next(pos).base() at b.
    if (pos != members.rend()) members.erase(std::next(pos).base());
    // The emptied group keeps its entry, so its version never falls back: one join and one leave
    // give 2.
    ++it->second.version;
}

void SceneTree::_schedule_timer(Timer& timer, double due) {
    timer_heap_.push_back({due, timer_sequence_++, timer.generation_, timer.ref<Timer>()});
    std::push_heap(timer_heap_.begin(), timer_heap_.end(), [](const auto& a, const auto& b) { return later(a, b); });
}

void SceneTree::_fire_timers(double until) {
    const auto cmp = [](const auto& a, const auto& b) { return later(a, b); };
    while (!timer_heap_.empty() && timer_heap_.front().due <= until + kTimeSlack) {
        std::pop_heap(timer_heap_.begin(), timer_heap_.end(), cmp);
        TimerEntry entry = std::move(timer_heap_.back());
        // The entry leaves the heap before the callback, which may schedule more timers. Stepping
        // from 1.0 to 1.5, a timer due at 1.2 can start one due at 1.4, and both fire in this
        // loop.
        timer_heap_.pop_back();
        Timer* timer = entry.timer.get();
        if (!timer || entry.generation != timer->generation_) continue;  // stopped, paused or restarted since
        // Callbacks see the clock at the moment the timer was due, so timers they start keep exact cycles.
        time_ = std::max(time_, entry.due);
        timer->_fire();
    }
    // Settles the clock on the frame's end, since the last timer may have left it earlier or,
    // through the slack, slightly past it.
    time_ = until;
}

}  // namespace orvik
