#pragma once

#include <filesystem>

#include "app/command_line.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik::testing {

// The command line of a run on a fresh data and shared folder inside `temp`, on the game's real
// content unless another content folder is named.
inline CommandLine app_line(const TempDir& temp,
                            const std::filesystem::path& content = std::filesystem::path(ORVIK_SOURCE_DIR) /
                                                                   "content") {
    CommandLine line;
    line.content_dir = content;
    line.data_dir = temp / "data";
    line.shared_dir = temp / "shared";
    return line;
}

}  // namespace orvik::testing
