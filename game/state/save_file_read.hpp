#pragma once

#include <string_view>

#include "engine/json_file.hpp"

namespace orvik {

class Files;

// A store's file read as one JSON line that must hold an object: another value is damaged too.
JsonFileRead read_save_object(const Files& files, std::string_view path);

}  // namespace orvik
