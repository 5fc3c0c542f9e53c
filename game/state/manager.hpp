#pragma once

#include <string>
#include <string_view>

#include "engine/node.hpp"

namespace orvik {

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

    bool test_mode() const { return test_mode_; }
    void set_test_mode(bool on) { test_mode_ = on; }
    bool sound_enabled() const { return sound_enabled_; }
    void set_sound_enabled(bool on) { sound_enabled_ = on; }
    const std::string& save_slot() const { return save_slot_; }
    void set_save_slot(std::string slot) { save_slot_ = std::move(slot); }
    const std::string& main_scene() const { return main_scene_; }
    void set_main_scene(std::string path) { main_scene_ = std::move(path); }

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
    // The named child store; a missing one is logged and skipped.
    template <class T>
    T* _store(std::string_view name) const;

    bool test_mode_ = false;
    bool sound_enabled_ = true;
    std::string save_slot_;
    std::string main_scene_ = "scenes/main_scene.json";
    bool slot_loaded_ = false;
};

}  // namespace orvik
