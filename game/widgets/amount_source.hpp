#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// A node whose record holds amounts a text may state (amount_text_rules.hpp): an action, a
// recipe, a stage. It answers a placeholder's name with the amount, or none.
class AmountSource {
public:
    virtual std::optional<int64_t> shown_amount(std::string_view name) const = 0;
    // Every name it answers for, so the content check can tell a placeholder it does not give.
    virtual std::vector<std::string> amount_names() const = 0;

protected:
    ~AmountSource() = default;
};

}  // namespace orvik
