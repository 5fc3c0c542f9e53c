/*
 * Reads one project setting at a time as a flag, a text or a number of seconds. The readers share
 * one path: null gives the fallback silently, an unusable value is reported through report_ignored
 * before the fallback is returned, and a fitting value comes back as it is.
 */
#include "plugins/ad_project_settings.hpp"

#include <cmath>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/project_settings.hpp"

namespace orvik {

namespace {
void report_ignored(std::string_view key, std::string_view wanted) {
    log::line("Ads: the project setting " + std::string(key) + " is not " + std::string(wanted) + "; default used");
}
}  // namespace

bool ad_setting_flag(const ProjectSettings& project, std::string_view key, bool fallback) {
    const Variant& value = project.get(key);
    if (value.is_null()) return fallback;
    if (!value.is_bool()) {
        report_ignored(key, "true or false");
        return fallback;
    }
    return value.as_bool();
}

std::string ad_setting_text(const ProjectSettings& project, std::string_view key, std::string fallback) {
    const Variant& value = project.get(key);
    if (value.is_null()) return fallback;
    if (!value.is_text()) {
        report_ignored(key, "a text");
        return fallback;
    }
    return value.as_text();
}

double ad_setting_seconds(const ProjectSettings& project, std::string_view key, double fallback, double min,
                          double max) {
    const Variant& value = project.get(key);
    if (value.is_null()) return fallback;
    // NAN stands in for a value that is not a number. Comparisons with it are false, so the
    // negated range test refuses it too, where "seconds < min || seconds > max" would let it
    // through.
    const double seconds = value.is_number() ? value.as_real() : NAN;
    if (!(seconds >= min && seconds <= max)) {
        report_ignored(key, "a number of seconds from " + number_text(min) + " to " + number_text(max));
        return fallback;
    }
    return seconds;
}

}  // namespace orvik
