#pragma once

#include <optional>
#include <tuple>

namespace orvik {

// The values a label's text (or a bar's drawing) was last made from, so that a widget builds
// and writes it only when one of them changed. A frame without a change compares the values
// and allocates nothing.
template <class... Values>
class LastShown {
public:
    // True when the values differ from those last shown, and always the first time; they are
    // then remembered as shown.
    template <class... Now>
    bool changed(const Now&... now) {
        static_assert(sizeof...(Now) == sizeof...(Values), "one value for each remembered value");
        if (shown_ && *shown_ == std::tie(now...)) return false;
        shown_.emplace(now...);
        return true;
    }

private:
    std::optional<std::tuple<Values...>> shown_;
};

}  // namespace orvik
