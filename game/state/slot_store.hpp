#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/variant.hpp"
#include "game/state/store_file.hpp"

namespace orvik {

class ClassRegistry;
class SaveBatch;

// A store of the slot in play under the manager, kept in one save file of the slot. The
// manager starts every store when a game starts and saves every store at each save.
class SlotStore : public Node {
public:
    static void register_class(ClassRegistry& registry);

    // Names the file after the manager's slot, then loads it.
    virtual void first_start();
    virtual void load_game();
    // Writes the store's file alone, after any save of the manager still being written.
    void save_game();
    // Adds what the store's file is to hold now to the save (nothing in test mode, for the
    // stores that leave their file alone then).
    void add_to(SaveBatch& save) const;

    const std::string& save_path() const { return file_.path(); }
    // The base name of the store's file ("item_data"), the same for every slot.
    std::string_view file_base() const { return file_base_; }
    // Why the store would refuse `file` as its file's object, by the rules its load applies, or
    // empty when it would take it. Nothing is taken.
    virtual std::string refusal_of(const DictionaryPtr& file) const;

protected:
    // Whether the store leaves its file alone while the manager is in test mode.
    enum class InTestMode { leaves_file, uses_file };

    SlotStore(std::string name, std::string_view file_base, std::string tag, InTestMode in_test_mode);

    const StoreFile& file() const { return file_; }
    bool _leaves_file() const;

    // Takes the file's object; false, with the fault, when the store cannot use it.
    virtual bool _take(const DictionaryPtr& file, std::string& fault) = 0;
    // What the file is to hold now; nothing refuses this save, with the line that says why
    // (left empty when there is nothing to say).
    virtual std::optional<Variant> _contents(std::string& refusal) const = 0;

private:
    std::string file_base_;
    StoreFile file_;
    InTestMode in_test_mode_;
};

}  // namespace orvik
