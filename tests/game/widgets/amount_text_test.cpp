/*
 * Tests how amounts are written into text with the right plural form. A placeholder in braces
 * names an amount and may list word forms after bars; the lookup turns the name into a count, and
 * the language picks the form that follows the number. Placeholders whose name the lookup does not
 * know stay in the text and are reported.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "game/widgets/amount_text_rules.hpp"
#include "game/widgets/plural_rules.hpp"

namespace orvik {
namespace {

TEST(PluralRules, EachLanguageCountsItsOwnWay) {
    struct Case {
        const char* locale;
        int64_t count;
        const char* forms;
        const char* expected;
    };
    // In Polish the first form is for exactly 1, so 21 takes the third, while in Russian 21 takes
    // the first and 11 the third. Endings 2 to 4 take the second form, as in 22 and 103, but 12
    // and 14 do not. A locale such as pl_PL counts by its language part.
    const std::vector<Case> cases = {
        {"en", 1, "coin|coins", "1 coin"},
        {"en", 0, "coin|coins", "0 coins"},
        {"en", 21, "coin|coins", "21 coins"},
        {"de", 1, "Münze|Münzen", "1 Münze"},
        {"de", 2, "Münze|Münzen", "2 Münzen"},
        {"pl", 1, "moneta|monety|monet", "1 moneta"},
        {"pl", 3, "moneta|monety|monet", "3 monety"},
        {"pl", 5, "moneta|monety|monet", "5 monet"},
        {"pl", 12, "moneta|monety|monet", "12 monet"},
        {"pl", 22, "moneta|monety|monet", "22 monety"},
        {"pl", 21, "moneta|monety|monet", "21 monet"},
        {"pl_PL", 4, "moneta|monety|monet", "4 monety"},
        {"ru", 1, "монета|монеты|монет", "1 монета"},
        {"ru", 21, "монета|монеты|монет", "21 монета"},
        {"ru", 11, "монета|монеты|монет", "11 монет"},
        {"ru", 14, "монета|монеты|монет", "14 монет"},
        {"ru", 103, "монета|монеты|монет", "103 монеты"},
        {"id", 1, "koin", "1 koin"},
        {"id", 7, "koin", "7 koin"},
        // A negative count takes its size's form; a short list its last; an unknown language counts as English.
        {"pl", -2, "moneta|monety|monet", "-2 monety"},
        {"pl", 5, "coin|coins", "5 coins"},
        {"fr", 1, "pièce|pièces", "1 pièce"},
        {"en", 3, "", "3"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.locale) + " " + std::to_string(test.count));
        EXPECT_EQ(counted_text(test.count, test.forms, test.locale), test.expected);
    }
}

TEST(AmountText, FillsPlaceholdersAndKeepsWhatItCannot) {
    const std::map<std::string, int64_t> record = {{"need:drewno", 3}, {"get:wood_board", 1}};
    const AmountLookup lookup = [&record](std::string_view name) -> std::optional<int64_t> {
        // The map is keyed by std::string with the default ordering, which cannot search by
        // string_view, so the name is copied first.
        const auto found = record.find(std::string(name));
        return found == record.end() ? std::nullopt : std::optional<int64_t>(found->second);
    };
    struct Case {
        const char* text;
        const char* expected;
        std::vector<std::string> unknown;
    };
    // An unknown placeholder keeps its braces and forms in the text but is reported by its name
    // alone, and those after it are still filled. A brace that is not closed is ordinary text and
    // is not reported.
    const std::vector<Case> cases = {
        {"Bring {need:drewno|log|logs} for {get:wood_board|board|boards}.", "Bring 3 logs for 1 board.", {}},
        {"{need:drewno} → {get:wood_board}", "3 → 1", {}},
        {"No amounts here", "No amounts here", {}},
        {"{need:kamien|stone|stones} and {need:drewno}", "{need:kamien|stone|stones} and 3", {"need:kamien"}},
        {"An open {need:drewno", "An open {need:drewno", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const FilledText filled = fill_amounts(test.text, "en", lookup);
        EXPECT_EQ(filled.text, test.expected);
        EXPECT_EQ(filled.unknown, test.unknown);
    }
}

}  // namespace
}  // namespace orvik
