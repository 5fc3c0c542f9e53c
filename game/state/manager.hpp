#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "game/state/save_writer.hpp"

namespace orvik {

class ClassRegistry;
class SlotStore;

// The global game manager ("/root/Manager"): which slot is played, whether sounds may play,
// and when the four stores below it are written to disk. Saves are written one at a time in the
// order they were taken; the destructor waits for the last.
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
    std::string save_slot;  // the slot started: "1", "2" or "3" ("" until one is)
    std::string main_scene = "scenes/main_scene.json";

    bool slot_loaded() const { return slot_loaded_; }

    // Loads the four stores from the slot's files, switches to the main scene at the end of
    // the frame and starts the autosave. Once per run: a second call is refused, and so is an
    // id that is no slot (is_slot_id), with a log line and nothing written.
    void start_game(std::string_view slot);
    // Writes the four stores, each deciding for itself whether it may, and returns once the
    // files are on disk.
    void save_game();
    // Writes the save after every save still being written; returns once all are on disk.
    // True when every file of this save was written.
    bool write_now(SaveBatch save);
    // What the four files are to hold now, taken from the stores: all an autosave does on the
    // main thread when it is written in the background.
    SaveBatch take_save() const;
    // A file that belongs with the slot's files from now on: every later save of the manager
    // (the game's saves and the autosaves) writes it in the same go, with this text, until the
    // text is set again. The purchase ledger goes this way, so that no save can put a granted
    // pack's items on disk without the record that it was granted.
    void keep_with_every_save(std::string file_name, std::string text, std::string saved_line);
    // Whether the autosave is written on a worker thread, its lines logged at a later frame. The
    // window turns this on so that the frame that takes the autosave stays short; the headless
    // runner leaves it off, so a run logs and leaves the same files at the same frame every time.
    void set_autosave_in_background(bool on) { autosave_in_background_ = on; }
    // The browser's data folder lasts only once the page has kept it: every save is logged
    // when `os` has persisted it (SaveWriter::log_once_persisted).
    void log_saves_once_persisted(Os& os) { writer_.log_once_persisted(os); }

    // The store that keeps the file of base name `base` ("item_data"); null when none does.
    const SlotStore* store_of_file(std::string_view base) const;

    static constexpr double autosave_interval = 30.0;

protected:
    // Logs the background saves written since the last frame.
    void _process(double delta) override;
    void _notification(Notification what) override;

private:
    void _autosave();

    struct KeptFile {
        std::string name;
        std::string text;
        std::string saved_line;
    };
    std::vector<KeptFile> kept_files_;
    bool slot_loaded_ = false;
    bool autosave_in_background_ = false;
    SaveWriter writer_;
};

}  // namespace orvik
