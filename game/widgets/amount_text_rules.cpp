/*
 * Finds the placeholders of a text and writes amounts in their place. The scan yields offsets and
 * views into the text, and the filling copies the stretches between them, so the text must outlive
 * the placeholders.
 */
#include "game/widgets/amount_text_rules.hpp"

#include "game/widgets/number_text.hpp"
#include "game/widgets/plural_rules.hpp"

namespace orvik {

std::vector<AmountPlaceholder> amount_placeholders(std::string_view text) {
    std::vector<AmountPlaceholder> found;
    size_t at = 0;
    while ((at = text.find('{', at)) != std::string_view::npos) {
        const size_t close = text.find('}', at);
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(at + 1, close - at - 1);
        const size_t bar = inside.find('|');
        // In "Bring {need:drewno|log|logs}!" begin is 6, end is 28 and the first bar splits off
        // the name, leaving "log|logs" as the forms.
        found.push_back({.begin = at,
                         .end = close + 1,
                         .name = inside.substr(0, bar),
                         .forms = bar == std::string_view::npos ? std::string_view() : inside.substr(bar + 1)});
        at = close + 1;
    }
    return found;
}

FilledText fill_amounts(std::string_view text, std::string_view locale, const AmountLookup& lookup) {
    FilledText filled;
    size_t copied = 0;
    for (const AmountPlaceholder& placeholder : amount_placeholders(text)) {
        const std::optional<int64_t> amount = lookup(placeholder.name);
        if (!amount) {
            filled.unknown.emplace_back(placeholder.name);
            // `copied` stays behind here, so the next append carries the unknown placeholder along
            // as written.
            continue;
        }
        filled.text.append(text.substr(copied, placeholder.begin - copied));
        if (placeholder.forms.empty()) {
            append_number(filled.text, *amount);
        } else {
            filled.text += counted_text(*amount, placeholder.forms, locale);
        }
        copied = placeholder.end;
    }
    filled.text.append(text.substr(copied));
    return filled;
}

}  // namespace orvik
