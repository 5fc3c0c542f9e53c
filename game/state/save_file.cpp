#include "game/state/save_file.hpp"

#include "engine/node.hpp"
#include "engine/replace_record.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

std::string slot_suffix(std::string_view slot) { return slot == "1" ? std::string() : std::string(slot); }

std::string slot_file_name(std::string_view base, std::string_view slot) {
    return std::string(base) + slot_suffix(slot) + ".save";
}

std::string slot_record_name(std::string_view slot) {
    return "slot" + slot_suffix(slot) + std::string(ReplaceRecord::extension);
}

Files* files_of(const Node& node) { return node.tree() ? node.tree()->services().files : nullptr; }

JsonFileRead read_save_object(const Files& files, std::string_view path) {
    JsonFileRead read = read_json_line(files, path);
    if (read.loaded() && !read.value.is_dictionary()) return JsonFileRead::damaged("not a JSON object");
    return read;
}

}  // namespace orvik
