#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// A shown text states an amount of its record through a placeholder, so the text follows the
// data in every language:
//   {NAME}            the amount alone: "{need:drewno}" writes "3"
//   {NAME|form|form…} the amount and its word in the language's plural forms (plural_rules.hpp):
//                     "{need:drewno|log|logs}" writes "1 log" or "3 logs"
// NAME is what the node showing the text answers for, such as "need:ITEM" and "get:ITEM".
struct AmountPlaceholder {
    size_t begin = 0;  // the "{"
    size_t end = 0;    // one past the "}"
    std::string_view name;
    std::string_view forms;  // empty: the amount alone
};

// The placeholders of a text, in order; a "{" without its "}" is text as it stands.
std::vector<AmountPlaceholder> amount_placeholders(std::string_view text);

// The amount a name stands for; none when the node showing the text has no such amount.
using AmountLookup = std::function<std::optional<int64_t>(std::string_view name)>;

struct FilledText {
    std::string text;
    // Names the lookup did not know; their placeholders stay in the text as written.
    std::vector<std::string> unknown;
};

FilledText fill_amounts(std::string_view text, std::string_view locale, const AmountLookup& lookup);

// The names a source of amounts answers for: what the player gives and what the player gets.
inline constexpr std::string_view need_amount_prefix = "need:";
inline constexpr std::string_view get_amount_prefix = "get:";

// Whether `name` is `prefix` followed by `item`: "need:drewno" names the need of drewno.
inline bool names_amount(std::string_view name, std::string_view prefix, std::string_view item) {
    return !item.empty() && name.size() == prefix.size() + item.size() && name.starts_with(prefix) &&
           name.ends_with(item);
}

}  // namespace orvik
