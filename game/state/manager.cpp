/*
 * Starts one save slot and keeps its stores written to disk while the app runs. Starting loads the
 * stores and sets up the autosave timer; after that the timer, an explicit save and the pause and
 * quit notifications each take a batch from the stores and hand it to the same writer. These paths
 * share the slot id, the loaded flag and the list of kept files.
 */
#include "game/state/manager.hpp"

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/state/node_files.hpp"
#include "game/state/save_batch.hpp"
#include "game/state/slot_names.hpp"
#include "game/state/slot_store.hpp"

namespace orvik {

namespace {
// The stores by name, in the order they load and save.
constexpr std::string_view kStores[] = {"ItemsData", "UseItemData", "StageData", "ManagerRoslin"};

// Runs `step` on every store of the manager in their fixed order, and hands `missing` the line
// that tells of each store that is not there.
template <class Step, class Missing>
void for_each_store(const Node& manager, Step step, Missing missing) {
    for (std::string_view name : kStores) {
        // A child with the right name that is not a SlotStore fails the cast and counts as
        // missing; the loop goes on to the next store either way.
        if (auto* store = dynamic_cast<SlotStore*>(manager.find_child(name))) {
            step(*store);
        } else {
            missing("Manager: missing store " + std::string(name));
        }
    }
}
}  // namespace

Manager::Manager() : Node("Manager") {}

void Manager::register_class(ClassRegistry& registry) {
    registry.add<Manager>("Manager", "Node")
        .setting("test_mode", &Manager::test_mode)
        .setting("sound_enabled", &Manager::sound_enabled)
        .setting("save_slot", &Manager::save_slot)
        .setting("main_scene", SettingType::Kind::Scene, &Manager::main_scene)
        .method("start_game", {MethodInfo::Arg::Text},
                [](Manager& manager, const std::vector<Variant>& args) {
                    // A call without arguments passes an empty id on to the slot check instead of
                    // reading from an empty list.
                    manager.start_game(args.empty() ? std::string() : args.front().as_text());
                    return Variant();
                })
        .method("save_game", &Manager::save_game);
}

Manager* Manager::of(const Node& node) { return global_service<Manager>(node, "Manager"); }

bool Manager::test_mode_of(const Node& node) {
    const Manager* manager = of(node);
    return manager && manager->test_mode;
}

void Manager::start_game(std::string_view slot) {
    // A second start would point the stores at another slot's files with this run's counts.
    if (slot_loaded_) {
        log::line("Manager: slot " + save_slot + " is already loaded");
        return;
    }
    // Any other id would name files no slot view, export or cloud copy ever reaches.
    if (!is_slot_id(slot)) {
        log::line("Manager: refusing slot \"" + std::string(slot) + "\"");
        return;
    }
    // Set before the stores load, since their files belong to this slot, and read again by
    // take_save to name each batch.
    save_slot = std::string(slot);
    for_each_store(
        *this, [](SlotStore& store) { store.first_start(); }, log::line);
    // The stores are filled by now, so the main scene finds its records loaded when it comes up.
    if (SceneTree* t = tree()) t->change_scene_to_file(main_scene);
    slot_loaded_ = true;

    auto& autosave = make_child<Timer>("AutosaveTimer");
    autosave.set_wait_time(autosave_interval);
    autosave.timeout.connect(*this, [this] { _autosave(); });
    autosave.start();
}

SaveBatch Manager::take_save() const {
    SaveBatch save(slot_record_name(save_slot));
    // The line about a missing store travels in the batch, and the stores that are there are still
    // saved.
    for_each_store(
        *this, [&save](const SlotStore& store) { store.add_to(save); },
        [&save](std::string line) { save.add_line(std::move(line)); });
    for (const KeptFile& kept : kept_files_) save.add_file(kept.name, kept.text, kept.saved_line);
    return save;
}

void Manager::keep_with_every_save(std::string file_name, std::string text, std::string saved_line) {
    for (KeptFile& kept : kept_files_) {
        // One entry per file name: keeping "a" with text "x" and then with "y" leaves a single
        // entry holding "y", in its first place in the list.
        if (kept.name == file_name) {
            kept.text = std::move(text);
            kept.saved_line = std::move(saved_line);
            return;
        }
    }
    kept_files_.push_back({std::move(file_name), std::move(text), std::move(saved_line)});
}

const SlotStore* Manager::store_of_file(std::string_view base) const {
    const SlotStore* found = nullptr;
    for_each_store(
        *this,
        [&](const SlotStore& store) {
            // The walk has no early exit, so the check on found makes the first match in store
            // order win.
            if (!found && store.file_base() == base) found = &store;
        },
        [](const std::string&) {});
    return found;
}

void Manager::save_game() { write_now(take_save()); }

bool Manager::write_now(SaveBatch save) {
    const Files* files = files_of(*this);
    // Without file access the batch is dropped and the result is false.
    return files && writer_.write_now(std::move(save), *files);
}

void Manager::_autosave() {
    const Files* files = files_of(*this);
    if (!files) return;
    if (autosave_in_background_) {
        // The batch is complete before the writer gets it, so later changes to the stores go into
        // the next save.
        writer_.write_in_background(take_save(), *files);
    } else {
        writer_.write_now(take_save(), *files);
    }
}

void Manager::_process(double) { writer_.log_finished(); }

void Manager::_notification(Notification what) {
    switch (what) {
    case Notification::QuitRequest:
    case Notification::GoBackRequest:
        log::line(what == Notification::QuitRequest ? "app: quit request" : "app: go back request");
        // save_game returns only after writing, so it comes before quit. Before a slot is loaded,
        // the stores hold nothing of the player's to write.
        if (slot_loaded_) save_game();
        if (SceneTree* t = tree()) t->quit();
        break;
    case Notification::Paused:
        log::line("app: paused request");
        // The system may end a paused app without a quit request, so progress is written now.
        if (slot_loaded_) save_game();
        break;
    case Notification::Resumed: log::line("app: resumed request"); break;
    }
}

}  // namespace orvik
