#pragma once

#include <string>
#include <string_view>

namespace orvik {

class ProjectSettings;

// Typed reads of the project settings of the ad network and its desktop stand-in. A missing
// key gives the fallback; a value of the wrong kind (or out of range) gives it too, with a log
// line naming the key, so a slip in project.json shows instead of turning ads off quietly.
bool ad_setting_flag(const ProjectSettings& project, std::string_view key, bool fallback);
std::string ad_setting_text(const ProjectSettings& project, std::string_view key, std::string fallback);
// A number of seconds within [min, max].
double ad_setting_seconds(const ProjectSettings& project, std::string_view key, double fallback, double min,
                          double max);

}  // namespace orvik
