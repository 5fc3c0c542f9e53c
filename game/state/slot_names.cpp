/*
 * Maps slot ids to the names of save files, commit records and export files, and recognises export
 * names by taking the id back out of them.
 */
#include "game/state/slot_names.hpp"

#include "engine/replace_record.hpp"

namespace orvik {

bool is_slot_id(std::string_view slot) { return slot == "1" || slot == "2" || slot == "3"; }

// The id is not checked here: an empty text gives the same names as "1".
std::string slot_suffix(std::string_view slot) { return slot == "1" ? std::string() : std::string(slot); }

std::string slot_file_name(std::string_view base, std::string_view slot) {
    return std::string(base) + slot_suffix(slot) + ".save";
}

std::string slot_record_name(std::string_view slot) {
    return "slot" + slot_suffix(slot) + std::string(ReplaceRecord::extension);
}

std::string export_file_name(std::string_view slot) { return "orvik" + std::string(slot) + ".save"; }

bool is_export_file_name(std::string_view name) {
    constexpr std::string_view prefix = "orvik", extension = ".save";
    if (!name.starts_with(prefix) || !name.ends_with(extension) || name.size() < prefix.size() + extension.size())
        return false;
    // The prefix and extension take 5 characters each, so "orvik2.save" with 11 leaves "2".
    // "orvik.save" leaves an empty text, which is no slot id.
    return is_slot_id(name.substr(prefix.size(), name.size() - prefix.size() - extension.size()));
}

}  // namespace orvik
