/*
 * Builds a slot's file names, finds the file service through a node's tree, and reads a save file
 * into an object, with separate outcomes for a missing, a damaged and a loaded file.
 */
#include "game/state/save_file.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/replace_record.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

// An empty slot gives the same empty suffix as "1", so both name the same files: "item_data"
// becomes "item_data.save", and "item_data2.save" for "2".
std::string slot_suffix(std::string_view slot) { return slot == "1" ? std::string() : std::string(slot); }

std::string slot_file_name(std::string_view base, std::string_view slot) {
    return std::string(base) + slot_suffix(slot) + ".save";
}

std::string slot_record_name(std::string_view slot) {
    return "slot" + slot_suffix(slot) + std::string(ReplaceRecord::extension);
}

// Null for a node outside a tree, so callers test the pointer before they use it.
Files* files_of(const Node& node) { return node.tree() ? node.tree()->services().files : nullptr; }

SaveFileRead read_save_object(const Files& files, std::string_view path) {
    // A missing file is no damage: the result carries no reason and nothing is logged.
    if (!files.exists(path)) return {};
    const FileResult<std::string> text = files.read_text(path);
    if (!text) {
        // The detailed fault goes to the log here; the caller gets only the short reason.
        log::line(text.fault());
        return {SaveFileRead::Status::Damaged, nullptr, "the file cannot be read"};
    }
    JsonError error;
    const std::optional<Variant> value = parse_json_file(*text, &error);
    if (!value) return {SaveFileRead::Status::Damaged, nullptr, error.message};
    if (!value->is_dictionary()) return {SaveFileRead::Status::Damaged, nullptr, "not a JSON object"};
    return {SaveFileRead::Status::Loaded, value->as_dictionary(), {}};
}

}  // namespace orvik
