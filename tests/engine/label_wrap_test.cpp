#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "engine/label.hpp"

namespace orvik {
namespace {

// One unit per character, however many bytes it takes, so the cases read as character counts
// and a cut inside a UTF-8 sequence would show as a broken line.
double characters(std::string_view text) {
    double count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// Each case also says whether a word is cut in two, which the layout check reports.
TEST(LabelWrapTest, BreaksLinesAtSpacesAndCutsOnlyWordsTooLongForALine) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string text;
        double width;
        Lines lines;
        bool cuts_word = false;
    };
    const Case cases[] = {
        {"fits on one line", "chop wood", 9, {"chop wood"}},
        {"breaks at the last space that fits", "chop some wood now", 10, {"chop some", "wood now"}},
        {"a word exactly as wide as the line", "abcde fg", 5, {"abcde", "fg"}},
        {"spaces where a line breaks are dropped", "ab   cd", 3, {"ab", "cd"}},
        {"leading and trailing spaces go", "  ab  ", 5, {"ab"}},
        {"a word longer than a line is cut", "abcdefgh", 3, {"abc", "def", "gh"}, true},
        {"the cut word's tail shares a line", "x abcdefg hi", 4, {"x", "abcd", "efg", "hi"}, true},
        {"line breaks of the text stay", "ab\ncd ef", 10, {"ab", "cd ef"}},
        {"an empty line stays", "ab\n\ncd", 10, {"ab", "", "cd"}},
        {"Polish letters are not split", "źdźbło żółć", 4, {"źdźb", "ło", "żółć"}, true},
        {"Cyrillic breaks between characters", "Привет мир", 4, {"Прив", "ет", "мир"}, true},
        {"a line too narrow for anything still moves on", "ąb", 0.5, {"ą", "b"}, true},
        {"a lone character too wide is no cut", "a", 0.5, {"a"}},
        {"no width: only the text's breaks", "a long line\nnext", 0, {"a long line", "next"}},
        {"an empty text is one empty line", "", 5, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrap_lines(c.text, c.width, characters), c.lines) << c.what;
        EXPECT_EQ(wrap_cuts_word(c.text, c.width, characters), c.cuts_word) << c.what;
    }
}

}  // namespace
}  // namespace orvik
