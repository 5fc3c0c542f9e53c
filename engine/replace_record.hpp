#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The record of a replace of several files (Files::write_as_one): the temp files that are to
// be renamed into place. Its text ends with an end line, so a record cut short by a crash is
// told from a whole one and a start never finishes a replace that was not decided.
class ReplaceRecord {
public:
    // What the name of every record ends with.
    static constexpr std::string_view extension = ".commit";

    explicit ReplaceRecord(std::vector<std::string> temps) : temps_(std::move(temps)) {}
    // The record a text holds; nullopt when it is cut short, or names anything but temp files
    // of its own folder.
    static std::optional<ReplaceRecord> parse(std::string_view text);

    const std::vector<std::string>& temps() const { return temps_; }
    std::string text() const;

    // "<target>.tmp<pid>-<stamp>": the name of a temp file beside the target.
    static std::string temp_name(std::string_view target, long pid, long long stamp);
    static bool is_temp_name(std::string_view name);
    // The process that wrote the temp file (the pid in its name); 0 when the name holds none.
    static long writer_of(std::string_view temp);
    // The file a temp file replaces: its name without the temp suffix.
    static std::string target_of(std::string_view temp);
    // A name of a file in the folder itself: no folder part, not "." or "..".
    static bool is_plain_name(std::string_view name);

private:
    std::vector<std::string> temps_;
};

}  // namespace orvik
