/*
 * Treats a slot's four files as one object, in both directions. Reading collects them under the
 * member names of kExportedFiles; writing checks the object, turns each member into text and only
 * then hands all the lines to a single grouped write. The same table drives the save test and the
 * removal, so a file added to it is covered throughout.
 */
#include "game/slots/whole_slot.hpp"

#include <memory>
#include <vector>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/json_file.hpp"
#include "engine/log.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

// Only existence counts, not content: a slot whose plant file is damaged still holds a save, and
// the damage shows up in read_slot_files.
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
        // Any JSON value goes as it is: the export carries the files, it does not judge them.
        JsonFileRead read = read_json_line(files, name);
        switch (read.status) {
        case JsonFileRead::Status::Missing:
            log::line("file not exists: " + files.resolve(name).string());
            object->set(std::string(file.member), Variant::new_dictionary());
            // This continue belongs to the for loop and skips the set below the switch, whereas
            // the break under Loaded leaves only the switch and so reaches it.
            continue;
        case JsonFileRead::Status::Damaged:
            log::line("file is damaged: " + name + ": " + read.reason);
            return std::nullopt;
        case JsonFileRead::Status::Loaded: break;
        }
        object->set(std::string(file.member), std::move(read.value));
    }
    return object;
}

namespace {
std::string quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}
}  // namespace

// Reports the first problem in table order. An object without use_data, its earlier members being
// sound, gives: no "use_data". A slot file holding an array passes read_slot_files but is refused
// here.
std::string slot_object_problem(const Dictionary& object) {
    for (const ExportedFile& file : kExportedFiles) {
        const Variant* member = object.find(file.member);
        if (!member) return std::string("no ").append(quoted(file.member));
        if (!member->is_dictionary()) return quoted(file.member) + " is not an object";
    }
    return {};
}

// Everything that can be refused is refused before the write: one unsuitable member returns false
// while the slot's files are still untouched.
bool write_slot_files(const Files& files, std::string_view slot, const Dictionary& object) {
    const std::string not_written = "slot " + std::string(slot) + " not written: ";
    const std::string problem = slot_object_problem(object);
    if (!problem.empty()) {
        log::line(not_written + problem);
        return false;
    }
    std::vector<std::string> names;
    std::vector<std::string> texts;
    for (const ExportedFile& file : kExportedFiles) {
        // One level less deep than in the object, so a member the reader took reads back alone.
        std::optional<std::string> text = to_readable_json(object.get(file.member));
        if (!text) {
            log::line(not_written + quoted(file.member) + " is nested too deep");
            return false;
        }
        names.push_back(slot_file_name(file.base, slot));
        texts.push_back(std::move(*text));
    }
    std::vector<Files::LineToWrite> lines;
    // Built in a second pass, when names and texts have stopped growing and no push_back can move
    // their strings any more.
    for (size_t i = 0; i < names.size(); ++i) lines.push_back({names[i], texts[i]});
    const Files::LinesWritten written = files.write_as_one(slot_record_name(slot), lines);
    // Faults of single files and general notes are logged whatever the outcome; the result comes
    // from all_written alone.
    for (const FileResult<>& file : written.files) {
        if (!file) log::line(file.fault());
    }
    for (const std::string& note : written.notes) log::line(note);
    return written.all_written();
}

bool slot_is_deletable(std::string_view slot) { return is_slot_id(slot) && slot != "1"; }

// A failed removal is logged and the loop goes on, so one stubborn file does not keep the others
// in place.
void remove_slot_files(const Files& files, std::string_view slot) {
    for (const ExportedFile& file : kExportedFiles) {
        if (const FileResult<> removed = files.remove(slot_file_name(file.base, slot)); !removed)
            log::line(removed.fault());
    }
}

}  // namespace orvik
