#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

class Files;

// One save file of a slot: its member in the export (and cloud) object and its base name.
struct ExportedFile {
    std::string_view member;
    std::string_view base;
};

// The four save files of a slot, in the order the export object carries them.
inline constexpr std::array<ExportedFile, 4> kExportedFiles = {{
    {"plants_data", kPlantFile},
    {"item_data", kItemFile},
    {"use_data", kUseDataFile},
    {"stage_data", kStageFile},
}};

// A slot holds a save when its plant, item or use-data file exists. The stage file alone
// does not count: it is written for every slot that was merely opened.
bool slot_holds_save(const Files& files, std::string_view slot);

// The object of the slot's four files, each parsed from its first line in whichever form it
// has. A missing file gives an empty object and the log line "file not exists: <path>".
// Nullopt, logged, when a file exists but does not parse: a copy without it would pass for
// a whole save.
std::optional<DictionaryPtr> read_slot_files(const Files& files, std::string_view slot);

// Why the object cannot stand for the slot's four files (a member missing or not an object,
// as every store's file is), or empty when it can.
std::string slot_object_problem(const Dictionary& object);

// Replaces the slot's four files with the object's four members, all together or none
// (Files::write_as_one with the slot's commit record, as a save of the slot does), so the slot
// never holds some old files and some new. An object with a problem writes nothing. False,
// logged, when nothing was written.
bool write_slot_files(const Files& files, std::string_view slot, const Dictionary& object);

// Slots 2 and 3 may be deleted; slot 1 never is, and a text that is no slot id names nothing to delete.
bool slot_is_deletable(std::string_view slot);

// Removes the slot's four files; a file that is not there is skipped.
void remove_slot_files(const Files& files, std::string_view slot);

}  // namespace orvik
