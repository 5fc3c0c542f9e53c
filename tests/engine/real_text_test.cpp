#include "engine/real_text.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace orvik {
namespace {

// Texts the desktop build's std::to_chars (fixed, shortest) wrote into the saves before this
// conversion existed; every build must keep writing them.
TEST(RealText, WritesWhatTheSavesHold) {
    const std::pair<double, const char*> cases[] = {
        {5.0, "5"},
        {-3.0, "-3"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {0.3, "0.3"},
        {-2.5, "-2.5"},
        {2.0 / 3.0, "0.6666666666666666"},
        {0.30000000000000004, "0.30000000000000004"},
        {123456.789, "123456.789"},
        {123456789012.5, "123456789012.5"},
        {1e-5, "0.00001"},
        {1e-7, "0.0000001"},
        {1e21, "1000000000000000000000"},
        {1e23, "99999999999999991611392"},
        {9007199254740993.0, "9007199254740992"},
        {-9223372036854775808.0, "-9223372036854775808"},
        {std::numeric_limits<double>::max(),
         "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
         "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
         "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
         "738177180919299881250404026184124858368"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(real_text(value), text) << value;

    const std::string smallest = real_text(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(smallest, "0." + std::string(323, '0') + "5");
    EXPECT_EQ(real_text(-std::numeric_limits<double>::denorm_min()).size(), smallest.size() + 1);
    EXPECT_LE(smallest.size() + 1, longest_real_text);
}

// Powers of two are where the gap below a double is half the gap above: the nearest decimal
// of the shortest length may not read back while its neighbour on the far side does.
TEST(RealText, ShortestDigitsBesidePowersOfTwo) {
    for (int exponent = -1074; exponent < 1024; ++exponent) {
        for (const double value : {std::ldexp(1.0, exponent), std::nextafter(std::ldexp(1.0, exponent), 0.0)}) {
            if (value == 0.0) continue;
            const std::string text = real_text(value);
            EXPECT_EQ(read_real(text), value) << text;
#if defined(__cpp_lib_to_chars)
            char expected[longest_real_text];
            const auto end = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::fixed).ptr;
            EXPECT_EQ(text, std::string(expected, end)) << exponent;
#endif
        }
    }
}

// Any double, by its bits, and the game's kind of values (hundredths, thousandths) give the
// standard library's text where it has one, and always read back as themselves.
TEST(RealText, MatchesTheStandardLibraryAndReadsBack) {
    std::mt19937_64 bits(20261230);
    std::mt19937_64 games(7);
    std::uniform_int_distribution<int64_t> thousandths(-100'000'000, 100'000'000);
    for (int i = 0; i < 40'000; ++i) {
        const double any = std::bit_cast<double>(bits());
        const double game = static_cast<double>(thousandths(games)) / (i % 2 == 0 ? 1000.0 : 100.0);
        for (const double value : {any, game}) {
            if (!std::isfinite(value)) continue;
            const std::string text = real_text(value);
            ASSERT_EQ(read_real(text), value == 0.0 ? 0.0 : value) << text;
#if defined(__cpp_lib_to_chars)
            if (value == 0.0) continue;  // -0 writes as 0
            char expected[longest_real_text];
            const auto end = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::fixed).ptr;
            ASSERT_EQ(text, std::string(expected, end));
#endif
        }
    }
}

TEST(RealText, ReadsWholeWordsOfDecimalNotation) {
    const std::pair<const char*, double> taken[] = {
        {"5", 5.0},         {"-5", -5.0},
        {"0.25", 0.25},     {"5.", 5.0},
        {".5", 0.5},        {"-.5", -0.5},
        {"1.5e+3", 1500},   {"1.5E3", 1500},
        {"2e-2", 0.02},     {"007", 7.0},
        {"1e-310", 1e-310}, {"0e-999", 0.0},
        {"0.1", 0.1},       {"99999999999999991611392", 1e23},
    };
    for (const auto& [word, value] : taken) EXPECT_EQ(read_real(word), value) << word;

    const char* refused[] = {"",    "-",   ".",    "+1",    " 1",     "1 ",     "1e",  "1e+",   "e5", "0x10",
                             "inf", "nan", "-inf", "1e400", "-1e400", "1e-400", "1,5", "1.2.3", "5-", "12abc"};
    for (const char* word : refused) EXPECT_EQ(read_real(word), std::nullopt) << word;
}

}  // namespace
}  // namespace orvik
