/*
 * Overlays the values of a JSON file on built-in defaults: the constructor sets the defaults, and
 * load_file touches them only once the whole text has parsed to an object.
 */
#include "engine/project_settings.hpp"

#include <fstream>
#include <sstream>

#include "engine/json.hpp"
#include "engine/log.hpp"

namespace orvik {

ProjectSettings::ProjectSettings() { values_.set("application/name", "Orvik"); }

bool ProjectSettings::load_file(const std::filesystem::path& path, std::string* fault) {
    auto refuse = [&](std::string what) {
        log::line("ProjectSettings: " + what + ", using the defaults");
        // Moved last, as the log line above still needs the text.
        if (fault) *fault = std::move(what);
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    JsonError error;
    const std::optional<Variant> parsed = parse_json_document(text.str(), &error);
    if (!parsed) return refuse(path.string() + " is damaged (" + error.message + ")");
    if (!parsed->is_dictionary()) return refuse(path.string() + " is not a JSON object");
    // Merged key by key, so a second load adds to the first.
    for (const auto& [key, value] : *parsed->as_dictionary()) values_.set(key, value);
    return true;
}

}  // namespace orvik
