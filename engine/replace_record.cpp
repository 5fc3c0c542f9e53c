/*
 * Turns a list of temp file names into a record text and back, and packs the writer's pid and a
 * stamp into the temp names themselves. Writing and parsing share one layout: a header line, one
 * name per line, an end line. The suffix is read in one place, temp_suffix_at, so the functions
 * that test a name or take it apart agree on what a temp name is.
 */
#include "engine/replace_record.hpp"

#include <algorithm>
#include <charconv>

namespace orvik {

namespace {

constexpr std::string_view kHeader = "orvik replace";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kTempMark = ".tmp";

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Where the temp suffix of the name starts; npos when it is not a temp file's name.
size_t temp_suffix_at(std::string_view name) {
    // The last mark counts, so a target that holds one itself keeps it: "a.tmp1-2.tmp30-4" splits
    // into "a.tmp1-2" and "30-4". A mark at 0 would leave no target name.
    const size_t at = name.rfind(kTempMark);
    if (at == std::string_view::npos || at == 0) return std::string_view::npos;
    const std::string_view rest = name.substr(at + kTempMark.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !all_digits(rest.substr(0, dash)) || !all_digits(rest.substr(dash + 1)))
        return std::string_view::npos;
    return at;
}

}  // namespace

std::optional<ReplaceRecord> ReplaceRecord::parse(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // A last line without its '\n' refuses the record, even when the letters of "end" are all
        // there.
        if (end == std::string_view::npos) return std::nullopt;
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.size() < 2 || lines.front() != kHeader || lines.back() != kEnd) return std::nullopt;
    std::vector<std::string> temps(lines.begin() + 1, lines.end() - 1);
    for (const std::string& temp : temps) {
        if (!is_plain_name(temp) || !is_temp_name(temp)) return std::nullopt;
    }
    return ReplaceRecord(std::move(temps));
}

std::string ReplaceRecord::text() const {
    std::string text = std::string(kHeader) + '\n';
    for (const std::string& temp : temps_) text += temp + '\n';
    return text + std::string(kEnd) + '\n';
}

std::string ReplaceRecord::temp_name(std::string_view target, long pid, long long stamp) {
    return std::string(target) + std::string(kTempMark) + std::to_string(pid) + "-" + std::to_string(stamp);
}

bool ReplaceRecord::is_temp_name(std::string_view name) { return temp_suffix_at(name) != std::string_view::npos; }

long ReplaceRecord::writer_of(std::string_view temp) {
    const size_t at = temp_suffix_at(temp);
    if (at == std::string_view::npos) return 0;
    const std::string_view digits = temp.substr(at + kTempMark.size());
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // temp_suffix_at has found a '-' after the digits, so `end` points inside the name. A pid too
    // large for a long gives 0.
    return error == std::errc() && *end == '-' ? pid : 0;
}

std::string ReplaceRecord::target_of(std::string_view temp) {
    // Without a suffix the npos makes substr take everything, and the name comes back unchanged.
    return std::string(temp.substr(0, temp_suffix_at(temp)));
}

bool ReplaceRecord::is_plain_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace orvik
