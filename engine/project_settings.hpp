#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace orvik {

// The project's settings from content/project.json: one flat JSON object whose keys name
// what they set ({"application/name": "Orvik", ...}). Keys the file does not give keep
// their defaults.
class ProjectSettings {
public:
    ProjectSettings();

    // A missing or damaged file logs a line and leaves the settings as they were; `fault`, when
    // given, gets what the line says is wrong.
    bool load_file(const std::filesystem::path& path, std::string* fault = nullptr);

    // Null when the key is not set.
    const Variant& get(std::string_view key) const { return values_.get(key); }

private:
    Dictionary values_;
};

}  // namespace orvik
