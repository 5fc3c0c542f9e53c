#pragma once

#include <string>
#include <string_view>

namespace orvik {

// The one rule of what a slot is: the game has three, "1", "2" and "3", and any other text names
// none of them. Slot ids become parts of file names, so nothing else may reach them.
bool is_slot_id(std::string_view slot);

// The base names of a slot's four save files.
inline constexpr std::string_view kItemFile = "item_data";
inline constexpr std::string_view kUseDataFile = "use_data";
inline constexpr std::string_view kStageFile = "dane_etapy";
inline constexpr std::string_view kPlantFile = "dane_roslin";

// The text every save file of a slot carries in its name: none for slot "1", the slot text otherwise.
std::string slot_suffix(std::string_view slot);
// "item_data" and slot "2" give "item_data2.save".
std::string slot_file_name(std::string_view base, std::string_view slot);

// The record a save of the slot writes while it replaces the slot's files: "slot.commit" for
// slot "1", "slot2.commit" for slot "2".
std::string slot_record_name(std::string_view slot);

// The file a slot is exported to in the shared folder: "orvik2.save" for slot "2".
std::string export_file_name(std::string_view slot);
// Whether `name` is the export file of one of the slots, and so a file of ours in the shared folder.
bool is_export_file_name(std::string_view name);

}  // namespace orvik
