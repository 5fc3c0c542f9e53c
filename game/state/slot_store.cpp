/*
 * Runs the load and save steps that stores share, leaving the meaning of the data to _take and
 * _contents. Loading passes the file's object to _take through the StoreFile; saving asks
 * _contents for a value and puts it in a batch. Both steps do nothing for a store that leaves its
 * file alone in test mode.
 */
#include "game/state/slot_store.hpp"

#include "engine/class_registry.hpp"
#include "game/state/manager.hpp"
#include "game/state/node_files.hpp"
#include "game/state/save_batch.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

SlotStore::SlotStore(std::string name, std::string_view file_base, std::string tag, InTestMode in_test_mode)
    : Node(std::move(name)), file_base_(file_base), file_(file_base, std::move(tag)), in_test_mode_(in_test_mode) {}

// By default no object is refused; a store with rules of its own overrides this.
std::string SlotStore::refusal_of(const DictionaryPtr&) const { return {}; }

void SlotStore::register_class(ClassRegistry& registry) {
    registry.add<SlotStore>("SlotStore", "Node", false)
        .method("first_start", &SlotStore::first_start)
        .method("save_game", &SlotStore::save_game)
        .method("load_game", &SlotStore::load_game);
}

bool SlotStore::_leaves_file() const {
    return in_test_mode_ == InTestMode::leaves_file && Manager::test_mode_of(*this);
}

void SlotStore::first_start() {
    // The path is empty until bind has run, so loading first would look for the wrong file.
    file_.bind(*this);
    load_game();
}

void SlotStore::load_game() {
    if (_leaves_file()) return;
    file_.load(*this, [this](const DictionaryPtr& file, std::string& fault) { return _take(file, fault); });
}

void SlotStore::save_game() {
    Manager* manager = Manager::of(*this);
    SaveBatch save(slot_record_name(manager ? manager->save_slot : ""));
    add_to(save);
    // With a manager the batch goes through its write_now; without one it is written and logged
    // here, provided the node's tree has a file service.
    if (manager) {
        manager->write_now(std::move(save));
    } else if (const Files* files = files_of(*this)) {
        save.write(*files);
        save.log();
    }
}

void SlotStore::add_to(SaveBatch& save) const {
    if (_leaves_file()) return;
    std::string refusal;
    // Three outcomes: a value adds the file, a refusal with text adds only that line, and a
    // refusal without text adds nothing.
    if (const std::optional<Variant> contents = _contents(refusal)) {
        file_.add_to(save, *contents);
    } else if (!refusal.empty()) {
        save.add_line(std::move(refusal));
    }
}

}  // namespace orvik
