/*
 * Picks the word form for a count and joins the two. `counted_text` asks `plural_form`, which gets
 * an index from `plural_form_index` and cuts that entry out of the list.
 */
#include "game/widgets/plural_rules.hpp"

#include "game/widgets/number_text.hpp"

namespace orvik {

namespace {

// Without a "_" the find gives npos, and the whole locale is the language.
std::string_view language_of(std::string_view locale) { return locale.substr(0, locale.find('_')); }

// The few/many split shared by Polish and Russian: 2–4 but not 12–14 is "few".
bool is_few(uint64_t n) { return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14); }

}  // namespace

size_t plural_form_index(std::string_view locale, int64_t count) {
    // A count below zero ("- 3 coins") takes the form of its size.
    const uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    const std::string_view language = language_of(locale);
    if (language == "id") return 0;
    // Only 1 itself is "one" here: 21 gives form 2, 22 gives form 1 and 12 gives form 2.
    if (language == "pl") return n == 1 ? 0 : is_few(n) ? 1 : 2;
    // Unlike Polish, 21 takes form 0 again, while 11 gives form 2.
    if (language == "ru") return n % 10 == 1 && n % 100 != 11 ? 0 : is_few(n) ? 1 : 2;
    return n == 1 ? 0 : 1;
}

std::string_view plural_form(std::string_view forms, std::string_view locale, int64_t count) {
    size_t wanted = plural_form_index(locale, count);
    size_t start = 0;
    // For "moneta|monety|monet" and index 2, `start` moves to 7, then 14, leaving "monet".
    while (wanted > 0) {
        const size_t bar = forms.find('|', start);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
        --wanted;
    }
    const size_t end = forms.find('|', start);
    return forms.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string counted_text(int64_t count, std::string_view forms, std::string_view locale) {
    std::string text;
    append_number(text, count);
    const std::string_view form = plural_form(forms, locale, count);
    // An empty form leaves the bare number, without a trailing space.
    if (!form.empty()) {
        text += ' ';
        text += form;
    }
    return text;
}

}  // namespace orvik
