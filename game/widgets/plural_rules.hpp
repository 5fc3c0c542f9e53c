#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

// Which of a language's word forms goes with a count. The forms are listed in the language's
// order: English and German "one|other", Polish and Russian "one|few|many", Indonesian a single
// form. A language the game does not know counts as English. `locale` may carry a region
// ("pl_PL").
size_t plural_form_index(std::string_view locale, int64_t count);

// The form for `count` out of "form|form|…"; a text without "|" is the one form of every count,
// and a list shorter than the language needs gives its last form.
std::string_view plural_form(std::string_view forms, std::string_view locale, int64_t count);

// The count followed by its form: "1 coin", "3 coins", "5 monet".
std::string counted_text(int64_t count, std::string_view forms, std::string_view locale);

}  // namespace orvik
