/*
 * Reads and writes the small JSON file with the language code, and applies a code to a tree's
 * translation. Loading turns the read's status into either a code or nullopt. Neither loading nor
 * writing touches the locale, so a caller applies the code in a separate call.
 */
#include "game/state/language_file.hpp"

#include <optional>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/json_file.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"

namespace orvik {

namespace {

// The file's code, which must be a text that is not empty.
JsonFileRead read_language_file(const Files& files) {
    JsonFileRead read = read_json_line(files, language_file);
    // An empty text is valid JSON, so it is turned into a damaged read here and gets the same log
    // line as a broken file.
    if (read.loaded() && read.value.as_text().empty()) return JsonFileRead::damaged("not a language code");
    return read;
}

}  // namespace

std::optional<std::string> load_language_code(const Files& files, const Node& reader, std::string_view what_stays) {
    const JsonFileRead read = read_language_file(files);
    switch (read.status) {
    case JsonFileRead::Status::Missing: return std::nullopt;
    case JsonFileRead::Status::Damaged:
        log::node_line(reader,
                       std::string(language_file) + " is damaged: " + read.reason + "; " + std::string(what_stays));
        return std::nullopt;
    case JsonFileRead::Status::Loaded: break;
    }
    return read.value.as_text();
}

void write_language_file(const Files& files, std::string_view code) {
    for (const std::string& line :
         Files::lines_of(files.write_line(language_file, to_json(Variant(std::string(code))))))
        log::line(line);
}

void set_translation_locale(const Node& node, const std::string& code) {
    // A node outside a tree has no services to ask, so the tree is checked first.
    if (Translation* translation = node.tree() ? node.tree()->services().translation : nullptr)
        translation->set_locale(code);
}

}  // namespace orvik
