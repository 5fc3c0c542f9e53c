#pragma once

#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace orvik {

class Files;

// What reading a file the game writes as one JSON line found. A damaged file exists but could
// not be read or is not one JSON line; its owner refuses it and keeps it as it is.
struct JsonFileRead {
    enum class Status { Missing, Damaged, Loaded };

    Status status = Status::Missing;
    Variant value;       // when Loaded
    std::string reason;  // when Damaged: why, for the owner's log line

    static JsonFileRead damaged(std::string reason) { return {Status::Damaged, Variant(), std::move(reason)}; }
    bool loaded() const { return status == Status::Loaded; }
};

// Reads `name` through `files` and parses it as a file the game wrote (parse_json_file). Logs
// only a read that fails, in the words of Files' fault: each owner words a damaged file its own way.
JsonFileRead read_json_line(const Files& files, std::string_view name);

}  // namespace orvik
