/*
 * Maps a slot to its save files by walking kExportedFiles, so the test for a save, the reading and
 * the removal agree on which files belong to it. Reading gathers the files into one object under
 * their member names: a missing file becomes an empty object, while a damaged one gives up the
 * whole result.
 */
#include "game/slots/slot_files.hpp"

#include <memory>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "game/state/save_file.hpp"

namespace orvik {

bool slot_holds_save(const Files& files, std::string_view slot) {
    for (const ExportedFile& file : kExportedFiles) {
        if (file.base != kStageFile && files.exists(slot_file_name(file.base, slot))) return true;
    }
    return false;
}

std::optional<DictionaryPtr> read_slot_files(const Files& files, std::string_view slot) {
    auto object = std::make_shared<Dictionary>();
    for (const ExportedFile& file : kExportedFiles) {
        const std::string name = slot_file_name(file.base, slot);
        if (!files.exists(name)) {
            log::line("file not exists: " + files.resolve(name).string());
            object->set(std::string(file.member), Variant::new_dictionary());
            continue;
        }
        // Any JSON value goes as it is: the export carries the files, it does not judge them.
        const std::optional<std::string> text = files.read_text(name);
        // The message is preset for the case where read_text gives nothing: the parser is then not
        // run, and the log line still has a reason to print.
        JsonError error{"the file cannot be read"};
        std::optional<Variant> value = text ? parse_json_file(*text, &error) : std::nullopt;
        if (!value) {
            log::line("file is damaged: " + name + ": " + error.message);
            return std::nullopt;
        }
        object->set(std::string(file.member), std::move(*value));
    }
    return object;
}

// Compares the whole text, so "01" or "1 " is not a slot number.
bool is_slot_number(std::string_view slot) { return slot == "1" || slot == "2" || slot == "3"; }

bool slot_is_deletable(std::string_view slot) { return slot == "2" || slot == "3"; }

void remove_slot_files(const Files& files, std::string_view slot) {
    for (const ExportedFile& file : kExportedFiles) files.remove(slot_file_name(file.base, slot));
}

}  // namespace orvik
