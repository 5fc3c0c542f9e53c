#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/hook_list.hpp"
#include "engine/input_event.hpp"
#include "engine/node.hpp"
#include "engine/seed_sequence.hpp"
#include "engine/string_hash.hpp"

namespace orvik {

class AudioOutput;
class Files;
class ImageSizes;
class Os;
class PressTarget;
class ProjectSettings;
class SceneLoader;
class Timer;
class Translation;

// The platform services a tree gives its nodes. The app owns them; any may be absent in a test.
struct EngineServices {
    Files* files = nullptr;
    Translation* translation = nullptr;
    Os* os = nullptr;
    AudioOutput* audio = nullptr;
    SceneLoader* loader = nullptr;
    const ProjectSettings* settings = nullptr;
    ImageSizes* images = nullptr;
};

// Holds the node tree and drives it: the clock, timers, per-frame updates, input,
// lifecycle notifications and the work deferred to the end of a frame.
class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node& root() { return *root_; }
    const EngineServices& services() const { return services_; }
    void set_services(const EngineServices& services) { services_ = services; }

    // Seconds since the tree was made, as advanced by step().
    double time() const { return time_; }
    uint64_t frame() const { return frame_; }

    // One frame: advance the clock, fire due timers in due order (a timer due several times
    // fires several times), run _process in tree order on the nodes that have frame work, then
    // free queued nodes and switch screens.
    void step(double delta);
    // Offers the event to the _input of every node that takes input, in tree order, then to the
    // topmost visible, enabled press area under the pointer.
    void input(const InputEvent& event);
    // Pointer presses the tree has taken so far, and the time and place of the last one; a
    // press being delivered is counted once it has been.
    uint64_t press_count() const { return press_count_; }
    double last_press_time() const { return last_press_time_; }
    Vec2 last_press_position() const { return last_press_position_; }
    // Stops the current event from reaching further nodes and press areas.
    void set_input_as_handled() { input_handled_ = true; }
    // Delivers a lifecycle notification to every node in tree order.
    void notify(Notification what);

    // The screen is the last child of the root; the global services come before it.
    Node* current_scene() const { return current_scene_.get(); }
    void set_current_scene(std::unique_ptr<Node> scene);
    // Keeps a node that was taken out of the tree until the end of the frame, then frees it, so
    // a handler may detach the very subtree it runs in.
    void free_at_frame_end(std::unique_ptr<Node> node) { detached_.push_back(std::move(node)); }
    // Replaces the screen at the end of the frame.
    void change_scene(std::unique_ptr<Node> scene);
    // Loads the scene file through the loader at the end of the frame; a file that does not
    // load is logged and the current screen stays.
    void change_scene_to_file(std::string path);

    // Members in the order they joined; a member leaves when it leaves the tree.
    const std::vector<Node*>& nodes_in_group(std::string_view group) const;
    Node* first_in_group(std::string_view group) const;
    // Changes whenever a node joins or leaves the group, or a member announces a change of the
    // key that indexes it (see touch_group), so caches over a group know when to rebuild.
    uint64_t group_version(std::string_view group) const;
    void touch_group(std::string_view group);

    // Moves whenever the tree may look different: a drawn value of a node took a new value, or a
    // node joined or left the tree. A renderer that has drawn a revision need not draw it again.
    uint64_t canvas_revision() const { return canvas_revision_; }
    void touch_canvas() { ++canvas_revision_; }

    // Where the nodes' generators take their seeds; a replay seeds it as its session did.
    SeedSequence& random_seeds() { return random_seeds_; }

    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // Starts the run afresh at the end of the frame, after the frees and the screen switch: the
    // app's handler replaces everything under the root, as if the app had been started again.
    // Without a handler (a tree the app did not build) the request is logged and ignored.
    void set_restart_handler(std::function<void()> handler) { restart_handler_ = std::move(handler); }
    void restart() { restart_requested_ = true; }

private:
    friend class Node;
    friend class Timer;

    struct Group {
        std::vector<Node*> members;
        uint64_t version = 0;
    };
    struct TimerEntry {
        double due;
        uint64_t sequence;
        uint64_t generation;
        NodeRef<Timer> timer;
    };

    void _join_group(Node& node, const std::string& group);
    void _leave_group(Node& node, std::string_view group);
    void _queue_free(Node& node);
    HookList& _hook_list(NodeHook hook) { return hook_lists_[static_cast<size_t>(hook)]; }
    void _entered(Node& node);
    void _left(Node& node);
    void _detaching(const Node& node);
    void _schedule_timer(Timer& timer, double due);
    void _fire_timers(double until);
    void _flush();
    void _notify_subtree(Node& node, Notification what);
    void _dispatch_press(const InputEvent& event);
    PressTarget* _topmost_press_target(Node& node, Vec2 position);
    void _replace_scene(std::unique_ptr<Node> scene);

    std::unique_ptr<Node> root_;
    EngineServices services_;
    double time_ = 0.0;
    uint64_t frame_ = 0;
    uint64_t press_count_ = 0;
    double last_press_time_ = 0.0;
    Vec2 last_press_position_;
    uint64_t canvas_revision_ = 0;
    bool input_handled_ = false;
    bool quit_requested_ = false;
    bool restart_requested_ = false;
    std::function<void()> restart_handler_;
    NodeRef<Node> current_scene_;
    std::unique_ptr<Node> pending_scene_;
    std::string pending_scene_file_;
    std::unordered_map<std::string, Group, StringHash, std::equal_to<>> groups_;
    std::vector<NodeRef<Node>> free_queue_;
    std::vector<std::unique_ptr<Node>> detached_;
    std::vector<TimerEntry> timer_heap_;
    uint64_t timer_sequence_ = 0;
    NodeRef<Node> pressed_target_;
    std::array<HookList, node_hook_count> hook_lists_{HookList(NodeHook::frame), HookList(NodeHook::input)};
    SeedSequence random_seeds_;
};

}  // namespace orvik
