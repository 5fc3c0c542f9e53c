#include "game/state/save_file_read.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"

namespace orvik {

SaveFileRead read_save_object(const Files& files, std::string_view path) {
    if (!files.exists(path)) return {};
    const std::optional<std::string> text = files.read_text(path);
    if (!text) return {SaveFileRead::Status::Damaged, nullptr, "the file cannot be read"};
    JsonError error;
    const std::optional<Variant> value = parse_json_file(*text, &error);
    if (!value) return {SaveFileRead::Status::Damaged, nullptr, error.message};
    if (!value->is_dictionary()) return {SaveFileRead::Status::Damaged, nullptr, "not a JSON object"};
    return {SaveFileRead::Status::Loaded, value->as_dictionary(), {}};
}

}  // namespace orvik
