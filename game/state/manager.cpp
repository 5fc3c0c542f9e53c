#include "game/state/manager.hpp"

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/state/slot_store.hpp"

namespace orvik {

namespace {
// Slot texts become parts of file names, so only plain numbers are taken.
bool is_slot_text(std::string_view slot) {
    if (slot.empty()) return false;
    for (char c : slot) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The stores by name, in the order they load and save.
constexpr std::string_view kStores[] = {"ItemsData", "UseItemData", "StageData", "ManagerRoslin"};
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

void Manager::_for_each_store(void (SlotStore::*step)()) {
    for (std::string_view name : kStores) {
        if (auto* store = dynamic_cast<SlotStore*>(find_child(name))) {
            (store->*step)();
        } else {
            log::line("Manager: missing store " + std::string(name));
        }
    }
}

void Manager::start_game(std::string_view slot) {
    // A second start would point the stores at another slot's files with this run's counts.
    if (slot_loaded_) {
        log::line("Manager: slot " + save_slot + " is already loaded");
        return;
    }
    if (!is_slot_text(slot)) {
        log::line("Manager: refusing slot \"" + std::string(slot) + "\"");
        return;
    }
    save_slot = std::string(slot);
    _for_each_store(&SlotStore::first_start);
    if (SceneTree* t = tree()) t->change_scene_to_file(main_scene);
    slot_loaded_ = true;

    auto& autosave = make_child<Timer>("AutosaveTimer");
    autosave.set_wait_time(autosave_interval);
    autosave.timeout.connect(*this, [this] { save_game(); });
    autosave.start();
}

void Manager::save_game() { _for_each_store(&SlotStore::save_game); }

void Manager::_notification(Notification what) {
    switch (what) {
    case Notification::QuitRequest:
    case Notification::GoBackRequest:
        log::line(what == Notification::QuitRequest ? "app: quit request" : "app: go back request");
        if (slot_loaded_) save_game();
        if (SceneTree* t = tree()) t->quit();
        break;
    case Notification::Paused:
        log::line("app: paused request");
        if (slot_loaded_) save_game();
        break;
    case Notification::Resumed:
        log::line("app: resumed request");
        break;
    }
}

}  // namespace orvik
