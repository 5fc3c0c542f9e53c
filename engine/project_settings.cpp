#include "engine/project_settings.hpp"

#include <fstream>
#include <sstream>

#include "engine/json.hpp"
#include "engine/log.hpp"

namespace orvik {

ProjectSettings::ProjectSettings() { values_.set("application/name", "Orvik"); }

bool ProjectSettings::load_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::line("ProjectSettings: cannot read " + path.string() + ", using the defaults");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    JsonError error;
    const std::optional<Variant> parsed = parse_json_document(text.str(), &error);
    if (!parsed) {
        log::line("ProjectSettings: " + path.string() + " is damaged (" + error.message + "), using the defaults");
        return false;
    }
    if (!parsed->is_dictionary()) {
        log::line("ProjectSettings: " + path.string() + " is not a JSON object, using the defaults");
        return false;
    }
    for (const auto& [key, value] : *parsed->as_dictionary()) values_.set(key, value);
    return true;
}

}  // namespace orvik
