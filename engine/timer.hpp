#pragma once

#include <cstdint>

#include "engine/node.hpp"
#include "engine/signal.hpp"

namespace orvik {

class ClassRegistry;

// A repeating or one-shot countdown driven by the tree's clock. It runs only inside a tree.
// A changed interval takes effect from the next cycle; a paused timer keeps its remaining time.
class Timer : public Node {
public:
    explicit Timer(std::string name = "Timer");
    std::string_view class_name() const override { return "Timer"; }
    static void register_class(ClassRegistry& registry);

    Signal<> timeout;

    // Designer settings.
    bool one_shot = false;
    bool autostart = false;  // starts on entering a tree
    // Clamped to min_wait_time.
    double wait_time() const { return wait_time_; }
    void set_wait_time(double seconds);

    // Starts (or restarts) a cycle of `seconds`, or of wait_time when not given.
    void start(double seconds = -1.0);
    void stop();
    bool is_stopped() const { return !running_; }
    bool paused() const { return paused_; }
    void set_paused(bool paused);
    double time_left() const;

    // The shortest interval a timer accepts, so a zero interval cannot fire without end.
    static constexpr double min_wait_time = 0.001;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    friend class SceneTree;
    void _fire();
    void _schedule(double due);

    double wait_time_ = 1.0;
    bool running_ = false;
    bool paused_ = false;
    double due_ = 0.0;
    double remaining_ = 0.0;  // while paused, or started before entering a tree
    uint64_t generation_ = 0;
};

}  // namespace orvik
