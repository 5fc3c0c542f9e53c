#pragma once

#include <string>
#include <string_view>

#include "engine/node.hpp"

namespace orvik {

class ClassRegistry;
class SlotStore;

// The global game manager ("/root/Manager"): which slot is played, whether sounds may play,
// and when the four stores below it are written to disk.
class Manager : public Node {
public:
    Manager();
    std::string_view class_name() const override { return "Manager"; }

    // The global manager of the tree the node is in; null when there is none.
    static Manager* of(const Node& node);
    // True when the node's tree has a manager in test mode.
    static bool test_mode_of(const Node& node);
    // Whether sounds may play: the manager's switch. A tree without a manager (a tool run, a
    // bare test tree) plays them.
    static bool sounds_on(const Manager* manager) { return !manager || manager->sound_enabled; }
    static bool sounds_on(const Node& node) { return sounds_on(of(node)); }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    bool test_mode = false;
    bool sound_enabled = true;
    std::string save_slot;  // "" for slot 1, "2" and "3" for the others
    std::string main_scene = "scenes/main_scene.json";

    bool slot_loaded() const { return slot_loaded_; }

    // Loads the four stores from the slot's files, switches to the main scene at the end of
    // the frame and starts the autosave. Once per run: a second call is refused.
    void start_game(std::string_view slot);
    // Writes the four stores; each decides for itself whether it may.
    void save_game();

    static constexpr double autosave_interval = 30.0;

protected:
    void _notification(Notification what) override;

private:
    // Runs the step on every store in their fixed order; a missing store is logged and skipped.
    void _for_each_store(void (SlotStore::*step)());

    bool slot_loaded_ = false;
};

}  // namespace orvik
