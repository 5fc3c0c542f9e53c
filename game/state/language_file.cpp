#include "game/state/language_file.hpp"

#include <optional>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"

namespace orvik {

LanguageFileRead read_language_file(const Files& files) {
    if (!files.exists(language_file)) return {};
    const FileResult<std::string> text = files.read_text(language_file);
    if (!text) log::line(text.fault());
    JsonError error{"the file cannot be read"};
    const std::optional<Variant> value = text ? parse_json_file(*text, &error) : std::nullopt;
    if (!value) return {LanguageFileRead::Status::Damaged, {}, error.message};
    if (!value->is_text() || value->as_text().empty()) return {LanguageFileRead::Status::Damaged, {}, "not a language code"};
    return {LanguageFileRead::Status::Loaded, value->as_text(), {}};
}

std::optional<std::string> load_language_code(const Files& files, const Node& reader, std::string_view what_stays) {
    LanguageFileRead read = read_language_file(files);
    switch (read.status) {
    case LanguageFileRead::Status::Missing: return std::nullopt;
    case LanguageFileRead::Status::Damaged:
        log::node_line(reader, std::string(language_file) + " is damaged: " + read.problem + "; " +
                       std::string(what_stays));
        return std::nullopt;
    case LanguageFileRead::Status::Loaded: break;
    }
    return std::move(read.code);
}

void write_language_file(const Files& files, std::string_view code) {
    for (const std::string& line : Files::lines_of(files.write_line(language_file, to_json(Variant(std::string(code))))))
        log::line(line);
}

void set_translation_locale(const Node& node, const std::string& code) {
    if (Translation* translation = node.tree() ? node.tree()->services().translation : nullptr) translation->set_locale(code);
}

}  // namespace orvik
