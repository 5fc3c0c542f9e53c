#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvik {

// A node whose record holds amounts a text may state (amount_text_rules.hpp): an action, a
// recipe, a stage. It answers a placeholder's name with the amount, or none.
class AmountSource {
public:
    virtual std::optional<int64_t> shown_amount(std::string_view name) const = 0;

protected:
    ~AmountSource() = default;
};

}  // namespace orvik
