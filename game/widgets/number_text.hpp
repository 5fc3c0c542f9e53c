#pragma once

#include <cstdint>
#include <string>

#include "engine/json_number_text.hpp"

namespace orvik {

// How a label that has room for two digits writes large counts.
enum class NumberCap {
    none,
    at_99,  // 100 and more show as "99+"
};

// Labels write whole numbers as the files do (engine/json_number_text.hpp), or capped.
void append_number(std::string& text, int64_t number, NumberCap cap = NumberCap::none);
std::string number_text(int64_t number, NumberCap cap);

}  // namespace orvik
