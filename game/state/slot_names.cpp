#include "game/state/slot_names.hpp"

#include "engine/replace_record.hpp"

namespace orvik {

bool is_slot_id(std::string_view slot) { return slot == "1" || slot == "2" || slot == "3"; }

std::string slot_suffix(std::string_view slot) { return slot == "1" ? std::string() : std::string(slot); }

std::string slot_file_name(std::string_view base, std::string_view slot) {
    return std::string(base) + slot_suffix(slot) + ".save";
}

std::string slot_record_name(std::string_view slot) {
    return "slot" + slot_suffix(slot) + std::string(ReplaceRecord::extension);
}

}  // namespace orvik
