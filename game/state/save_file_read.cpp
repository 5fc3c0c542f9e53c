/*
 * Narrows a JSON line read to objects: a loaded array or number becomes damaged, and any other
 * result passes through unchanged.
 */
#include "game/state/save_file_read.hpp"

namespace orvik {

JsonFileRead read_save_object(const Files& files, std::string_view path) {
    JsonFileRead read = read_json_line(files, path);
    if (read.loaded() && !read.value.is_dictionary()) return JsonFileRead::damaged("not a JSON object");
    return read;
}

}  // namespace orvik
