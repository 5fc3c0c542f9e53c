#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace orvik {

// Lets maps keyed by std::string be searched with a string_view, so a lookup never builds a
// string: lookups on per-frame and per-tick paths must not allocate.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace orvik
