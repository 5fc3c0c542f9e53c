#pragma once

#include <vector>

#include "game/work/hindrance_label.hpp"
#include "game/work/hindrance_rules.hpp"

namespace orvik {

// An action that knows every reason its reason line can write, told to the layout check, which
// otherwise measures the line with the widest reason of any action.
class WrittenReasons {
public:
    virtual ~WrittenReasons() = default;

    // The line the reasons are written on.
    virtual const HindranceLabel& reason_line() const = 0;
    // Each reason at its widest: the items it really asks for, each short of all it asks. Empty
    // while the action's records are unknown.
    virtual std::vector<Hindrance> written_reasons() const = 0;
};

}  // namespace orvik
