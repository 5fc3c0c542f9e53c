/*
 * Reads a file of one JSON line and sorts the outcome into missing, damaged or loaded.
 */
#include "engine/json_file.hpp"

#include <optional>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"

namespace orvik {

JsonFileRead read_json_line(const Files& files, std::string_view name) {
    // Tested before reading, so that an absent file is neither logged nor taken for a damaged one.
    if (!files.exists(name)) return {};
    const FileResult<std::string> text = files.read_text(name);
    if (!text) {
        log::line(text.fault());
        return JsonFileRead::damaged("the file cannot be read");
    }
    JsonError error;
    std::optional<Variant> value = parse_json_file(*text, &error);
    if (!value) return JsonFileRead::damaged(std::move(error.message));
    return {JsonFileRead::Status::Loaded, std::move(*value), {}};
}

}  // namespace orvik
