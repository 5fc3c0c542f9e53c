#pragma once

#include <string>
#include <vector>

#include "engine/variant.hpp"

namespace orvik {

// One call that a recording test double received: what kind of call and what it was given.
struct RecordedCall {
    std::string kind;
    Dictionary data;
};

// The calls in the order they arrived; two doubles may share one to show the order across them.
using RecordedCalls = std::vector<RecordedCall>;

}  // namespace orvik
