#pragma once

#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace orvik {

class Files;

// What reading a store's file found. A damaged file is one that exists but is not one line
// holding a JSON object (parse_json_file); `reason` says why.
struct SaveFileRead {
    enum class Status { Missing, Damaged, Loaded };

    Status status = Status::Missing;
    DictionaryPtr object;  // when Loaded
    std::string reason;    // when Damaged
};

SaveFileRead read_save_object(const Files& files, std::string_view path);

}  // namespace orvik
