/*
 * Checks the JSON writer and its readers against each other: much of what is written is parsed
 * again and compared. Three readers differ in how much text they take: parse_json stops at the
 * first line end, parse_json_document reads a value spread over lines, and parse_json_file refuses
 * whatever follows the first line. The tests also fix number formatting, key order, escaping, and
 * the nesting limit that writer and reader must share.
 */
#include "engine/json.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "engine/log.hpp"

namespace orvik {
namespace {

// Wraps the number 1 in `depth` layers: nested(2, "[", "]") gives [[1]]. The number itself does
// not count as a level.
std::string nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonNumberText, PlainDecimalShortestDigits) {
    // No exponent is written, however large or small the value. Negative zero loses its sign, and
    // NaN and the infinities, which JSON cannot express, become 0. The literal 9007199254740993
    // has no exact double and is already 9007199254740992 before number_text sees it.
    const std::pair<double, const char*> reals[] = {
        {5.0, "5"},
        {-3.0, "-3"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1e-7, "0.0000001"},
        {1e21, "1000000000000000000000"},
        {123456789012.5, "123456789012.5"},
        {0.30000000000000004, "0.30000000000000004"},
        {9007199254740993.0, "9007199254740992"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& [value, text] : reals) EXPECT_EQ(number_text(value), text) << value;

    // Integers need a path of their own: as a double, the largest int64_t would round up to
    // 9223372036854775808.
    const std::pair<int64_t, const char*> ints[] = {
        {0, "0"},
        {120, "120"},
        {-45, "-45"},
        {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& [value, text] : ints) EXPECT_EQ(number_text(value), text);

    // Extremes print in full and read back to the same value.
    for (double value : {5e-324, std::numeric_limits<double>::max(), -1.2345678901234567e-300}) {
        const std::string text = number_text(value);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        auto back = parse_json(text);
        ASSERT_TRUE(back) << text;
        // Exact equality is meant here: the shortest digits must still name the very same double.
        EXPECT_EQ(back->as_real(), value);
    }
}

TEST(JsonWrite, OneLineInFirstSetOrder) {
    Dictionary coin;
    coin.set("count", 120);
    coin.set("durability", 0);
    Dictionary file;
    file.set("coin", Variant::new_dictionary(coin));
    file.set("akcja", Variant::new_dictionary());
    file.set("list", Variant::new_array({1.5, true, nullptr, "x"}));
    file.set("zero_first", 0.0);
    const std::string text = to_json(Variant::new_dictionary(file));
    EXPECT_EQ(text, R"({"coin":{"count":120,"durability":0},"akcja":{},"list":[1.5,true,null,"x"],"zero_first":0})");

    auto back = parse_json(text);
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->is_dictionary());
    EXPECT_EQ(to_json(*back), text);  // order survives the round trip
    // The 120 was set as an integer and comes back as a real. The comparison after this holds all
    // the same, so a Variant integer and a real of the same value count as equal.
    EXPECT_TRUE(back->as_dictionary()->get("coin").as_dictionary()->get("count").is_real());
    EXPECT_EQ(*back, Variant::new_dictionary(file));
}

TEST(JsonWrite, EscapesTextAndKeys) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"line\nbreak\ttab\r", R"("line\u000abreak\u0009tab\u000d")"},
        {std::string("nul\0end", 7), R"("nul\u0000end")"},
        {"\x1f\x7f", "\"\\u001f\x7f\""},
        {"zażółć Привет 🪓", "\"zażółć Привет 🪓\""},
        // Broken UTF-8 would make the whole file unreadable; it is replaced.
        {"bad\xff"
         "byte",
         "\"bad\xEF\xBF\xBD"
         "byte\""},
        {"cut\xE2\x82", "\"cut\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate\xED\xA0\x80", "\"surrogate\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(to_json(Variant(text)), json);
        Dictionary d;
        // Using the text as both key and value covers both places where escaping happens. The
        // lines are compared, not the values, because replaced bytes do not come back.
        d.set(text, text);
        const std::string line = to_json(Variant::new_dictionary(d));
        EXPECT_EQ(line.find('\n'), std::string::npos);
        auto back = parse_json(line);
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(to_json(*back), line);
    }
    auto back = parse_json(to_json(Variant("line\nbreak \"q\" \\")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->as_text(), "line\nbreak \"q\" \\");
}

TEST(JsonWrite, SelfContainingDictionaryWritesNull) {
    LogCapture log;
    Variant d = Variant::new_dictionary();
    d.as_dictionary()->set("a", 1);
    // Copies of a Variant share one dictionary, so this makes it contain itself. The writer puts
    // null where it meets the dictionary again; following it would never end.
    d.as_dictionary()->set("self", d);
    EXPECT_EQ(to_json(d), R"({"a":1,"self":null})");
    EXPECT_TRUE(log.contains("holds itself"));
    d.as_dictionary()->clear();  // break the cycle so the test does not leak
}

TEST(JsonRead, ReadsFirstLineOnly) {
    // The text after the first line end is ignored, even when it is not JSON. A carriage return
    // before the line end does no harm.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"a\":1}\n{\"b\":2}", R"({"a":1})"},
        {"{\"a\":1}\r\nnot json at all", R"({"a":1})"},
        {"[1,2]\n", "[1,2]"},
        {"  \"text\"  ", R"("text")"},
    };
    for (const auto& [text, json] : cases) {
        auto value = parse_json(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(to_json(*value), json);
    }
    // An object split over two lines is cut at the first line end.
    EXPECT_FALSE(parse_json("{\"a\":\n1}"));

    // Designers' files are read whole.
    auto document = parse_json_document("{\r\n  \"a\": [1,\n 2],\n  \"b\": {}\n}\n");
    ASSERT_TRUE(document);
    EXPECT_EQ(to_json(*document), R"({"a":[1,2],"b":{}})");
    // Line breaks inside a value are fine for this reader, but a second value after the first is
    // not.
    EXPECT_FALSE(parse_json_document("{\"a\":1}\n{\"b\":2}"));
}

TEST(JsonRead, NumbersArriveAsReals) {
    // The list reaches past int64_t on purpose. 18446744073709551615 has no exact double, and the
    // expected literal rounds the same way, so exact comparison works.
    auto value =
        parse_json(R"([5,-3,0,2.5,1e2,18446744073709551615,-9223372036854775808,123456789012345678901234567890])");
    ASSERT_TRUE(value);
    const Array& items = *value->as_array();
    const double expected[] = {
        5, -3, 0, 2.5, 100, 18446744073709551615.0, -9223372036854775808.0, 123456789012345678901234567890.0};
    // Has to stop the test on a mismatch, since the loop below indexes `expected` by the size of
    // the parsed array.
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(items[i].is_real()) << i;
        EXPECT_EQ(items[i].as_real(), expected[i]) << i;
    }
    EXPECT_EQ(items[0].as_int(), 5);
}

TEST(JsonRead, DuplicateKeyReplacesInFirstPosition) {
    // The later value wins but the key keeps its first place: a is still written before b.
    auto value = parse_json(R"({"a":1,"b":2,"a":{"x":3}})");
    ASSERT_TRUE(value);
    EXPECT_EQ(to_json(*value), R"({"a":{"x":3},"b":2})");
}

TEST(JsonRead, RejectsInvalidText) {
    // 1e999 is well-formed JSON but too large for a double, so it is refused and not turned into
    // infinity. The two objects with something behind them show that the rest of the first line
    // must be blank.
    const char* cases[] = {
        "",     "   ", "garbage", "{\"a\":1} trailing", "{\"a\":1}}",  "[1,2",           "{\"a\" 1}",   "{'a':1}",
        "[1,]", "01",  "1e999",   "\"unterminated",     "\"bad\xff\"", "[1] // comment", "{\"a\":NaN}",
    };
    for (const char* text : cases) {
        JsonError error;
        EXPECT_FALSE(parse_json(text, &error)) << text;
        EXPECT_FALSE(error.message.empty()) << text;
    }
    JsonError error;
    parse_json("[1, x]", &error);
    // This position counts from one: in [1, x] the x is the fifth byte.
    EXPECT_NE(error.message.find("byte 5"), std::string::npos) << error.message;
    EXPECT_FALSE(parse_json("nope"));  // without an error sink
}

TEST(JsonRead, DepthLimit) {
    // Arrays and objects share one limit: 64 levels pass and 65 fail. The third argument replaces
    // the limit, so with 3 the same edge lies between 3 and 4.
    for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"k\":", "}"}}) {
        EXPECT_TRUE(parse_json(nested(64, open, close)));
        JsonError error;
        EXPECT_FALSE(parse_json(nested(65, open, close), &error));
        EXPECT_NE(error.message.find("deeper than 64"), std::string::npos) << error.message;
        EXPECT_TRUE(parse_json(nested(3, open, close), nullptr, 3));
        EXPECT_FALSE(parse_json(nested(4, open, close), nullptr, 3));
    }
    // Far past the limit still fails cleanly rather than exhausting the stack.
    EXPECT_FALSE(parse_json(nested(100000, "[", "]")));
}

TEST(JsonWrite, WhatIsWrittenForReadingBackIsWithinTheReadersLimit) {
    for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"k\":", "}"}}) {
        for (int depth : {1, json_max_depth}) {
            const Variant value = *parse_json(nested(depth, open, close));
            // to_readable_json returns the same text as to_json as long as parse_json could read
            // it back, and nothing once it could not.
            const std::optional<std::string> text = to_readable_json(value);
            ASSERT_TRUE(text) << depth;
            EXPECT_EQ(*text, to_json(value));
            // The two checks pin the depth exactly: a value of depth 1 is not deeper than 1 but is
            // deeper than 0.
            EXPECT_FALSE(nested_deeper_than(value, depth));
            EXPECT_TRUE(nested_deeper_than(value, depth - 1));
        }
        // One level past the limit, as a save builds it: a value the reader took, wrapped once more.
        Dictionary wrapper;
        // The parsed value already uses every allowed level, so one dictionary around it goes over
        // the limit although the value alone was accepted.
        wrapper.set("data", *parse_json(nested(json_max_depth, open, close)));
        const Variant wrapped = Variant::new_dictionary(std::move(wrapper));
        EXPECT_FALSE(to_readable_json(wrapped));
        EXPECT_TRUE(nested_deeper_than(wrapped, json_max_depth));
    }
    // A bare number has no levels at all, so even a limit of 0 holds.
    EXPECT_FALSE(nested_deeper_than(Variant(5), 0));
}

TEST(JsonRead, AFileIsOneLineAndNothingElse) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        const char* damage;  // the start of the reason, or null when the file reads
    };
    // Positions in the NUL and second-line reasons count from zero: {"a":1} fills bytes 0 to 6, so
    // a NUL right behind it is at byte 7, and text after its line end starts at byte 8. A NUL is
    // reported even inside a string. A second value on the same line is left to the JSON parser,
    // hence the different reason. The s suffix keeps the full length of texts with a NUL.
    const Case cases[] = {
        {"{\"a\":1}\n", nullptr},
        {"{\"a\":1}", nullptr},
        {"{\"a\":1}\r\n", nullptr},
        {"{\"a\":1}\0\"lost\"}\n"s, "a NUL byte at byte 7"},
        {"{\"a\":\"x\0y\"}\n"s, "a NUL byte at byte 7"},
        {"{\"a\":1}\n\0"s, "a NUL byte at byte 8"},
        {"{\"a\":1}\n{\"b\":2}\n", "text after the first line at byte 8"},
        {"{\"a\":1}\n\n", "text after the first line at byte 8"},
        {"{\"a\":\n1}\n", "text after the first line at byte 6"},
        {"{\"a\":1} {\"b\":2}\n", "invalid JSON at byte"},
    };
    for (const Case& c : cases) {
        JsonError error;
        const std::optional<Variant> value = parse_json_file(c.text, &error);
        if (!c.damage) {
            ASSERT_TRUE(value) << c.text << ": " << error.message;
            EXPECT_EQ(to_json(*value), R"({"a":1})");
        } else {
            EXPECT_FALSE(value) << c.text;
            // Searching backwards from position 0 can match only at the start, so this tests a
            // prefix.
            EXPECT_EQ(error.message.rfind(c.damage, 0), 0u) << error.message;
        }
    }
}

}  // namespace
}  // namespace orvik
