/*
 * Checks how one line of a script becomes a ScriptCommand, an error, or nothing when the line is
 * blank or a comment. Two helpers wrap ScriptParser::parse(): one returns the command and marks
 * the test failed on an error, the other returns the error message. No command is run here; the
 * tests read the fields that parse() filled in.
 */
#include "app/script_parser.hpp"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using Kind = ScriptCommand::Kind;

ScriptCommand parsed(std::string_view text) {
    ScriptParser::Result result = ScriptParser::parse(text, 7);
    if (auto* failure = std::get_if<ScriptError>(&result)) ADD_FAILURE() << text << ": " << failure->message;
    if (!std::holds_alternative<ScriptCommand>(result)) return {};
    return std::move(std::get<ScriptCommand>(result));
}

// A good command and a blank line both give "(no error)", which matches none of the expected
// messages.
std::string error_of(std::string_view text) {
    ScriptParser::Result result = ScriptParser::parse(text, 1);
    if (auto* failure = std::get_if<ScriptError>(&result)) return failure->message;
    return "(no error)";
}

TEST(ScriptParser, BlankAndCommentLinesAreSkipped) {
    // The lone carriage return is what a blank line leaves when a file with CRLF line ends is
    // split at the line feeds.
    for (const char* text : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(ScriptParser::parse(text, 1))) << '"' << text << '"';
    }
}

TEST(ScriptParser, WaitRoundsUpToWholeFramesWithoutOvershooting) {
    // Frames are seconds times 60, rounded up: 0.01 s is 0.6 of a frame and takes 1, and 2.51 s is
    // 150.6 and takes 151. Rounding error must not add a frame, so 1/60 s written in decimals
    // takes 1, not 2.
    const struct {
        const char* text;
        int64_t frames;
    } cases[] = {
        {"wait 0", 0},    {"wait 1", 60},     {"wait 31", 1860},
        {"wait 0.5", 30}, {"wait 0.01", 1},   {"wait 0.016666666666666666", 1},
        {"wait 0.1", 6},  {"wait 2.51", 151}, {"frames 5", 5},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.text).frames, c.frames) << c.text;
}

TEST(ScriptParser, ReadsTheWordsOfEachCommand) {
    ScriptCommand tap = parsed("tap -100 42.5");
    EXPECT_EQ(tap.kind, Kind::Tap);
    EXPECT_EQ(tap.point, (Vec2{-100, 42.5}));
    EXPECT_EQ(tap.line, 7);

    // The quoted words form one argument and keep their quotes, and the comment is cut from both
    // the arguments and the stored text.
    ScriptCommand call = parsed("call /root/Manager start_game 2 \"two words\"  # start");
    EXPECT_EQ(call.kind, Kind::Call);
    EXPECT_EQ(call.path, "/root/Manager");
    EXPECT_EQ(call.name, "start_game");
    EXPECT_EQ(call.args, (std::vector<std::string>{"2", "\"two words\""}));
    EXPECT_EQ(call.text, "call /root/Manager start_game 2 \"two words\"");

    ScriptCommand set = parsed("set Panel/Title text Hello there   # bare text keeps its spaces");
    EXPECT_EQ(set.kind, Kind::Set);
    EXPECT_EQ(set.path, "Panel/Title");
    EXPECT_EQ(set.name, "text");
    EXPECT_EQ(set.value, Variant("Hello there"));

    EXPECT_EQ(parsed("set Title position [10, 20]").value, Variant::new_array({10.0, 20.0}));
    // A # inside quotes belongs to the value and starts no comment.
    EXPECT_EQ(parsed("set Title font_color \"#FF0000\"").value, Variant("#FF0000"));
    EXPECT_EQ(parsed("set Title visible false").value, Variant(false));

    ScriptCommand count = parsed("set_count coin -3");
    EXPECT_EQ(count.name, "coin");
    EXPECT_EQ(count.amount, -3);

    ScriptCommand temp = parsed("temp tutorial intro");
    EXPECT_EQ(temp.name, "tutorial");
    EXPECT_EQ(temp.id, "intro");

    EXPECT_EQ(parsed("notify back").notification, Notification::GoBackRequest);
    EXPECT_EQ(parsed("notify pause").notification, Notification::Paused);
    EXPECT_EQ(parsed("tree").path, "");
    EXPECT_EQ(parsed("tree /root/Manager").path, "/root/Manager");
    // The largest 64-bit value must come through exactly; a double on the way would round it.
    EXPECT_EQ(parsed("seed 18446744073709551615").seed, UINT64_MAX);
}

TEST(ScriptParser, ExpectHoldsItsQueryAndValue) {
    ScriptCommand expect = parsed("expect count coin == 120");
    EXPECT_EQ(expect.kind, Kind::Expect);
    // The query is parsed as a command of its own, with its own text. ASSERT_TRUE stops the test
    // before an empty inner command would be read.
    ASSERT_TRUE(expect.inner);
    EXPECT_EQ(expect.inner->kind, Kind::Count);
    EXPECT_EQ(expect.inner->text, "count coin");
    EXPECT_EQ(expect.value, Variant(120));

    ScriptCommand text = parsed("expect get /root/Manager save_slot == \"2\"");
    EXPECT_EQ(text.inner->kind, Kind::Get);
    // The quotes make this a string, where the bare 120 above became a number.
    EXPECT_EQ(text.value, Variant("2"));

    ScriptCommand dictionary = parsed("expect temp tutorial intro == {\"done\": true}");
    EXPECT_EQ(dictionary.value.to_text(), R"({"done":true})");
    EXPECT_EQ(parsed("expect get Title text == Hello there").value, Variant("Hello there"));
}

TEST(ScriptParser, RepeatHoldsOneInputOrTimeCommand) {
    ScriptCommand repeat = parsed("repeat 12 press Forest/Chop  # a dozen taps");
    EXPECT_EQ(repeat.kind, Kind::Repeat);
    EXPECT_EQ(repeat.amount, 12);
    ASSERT_TRUE(repeat.inner);
    EXPECT_EQ(repeat.inner->kind, Kind::Press);
    EXPECT_EQ(repeat.inner->path, "Forest/Chop");
    EXPECT_EQ(repeat.inner->text, "press Forest/Chop");
    // The inner command holds the time of one round, 0.5 s or 30 frames, not the 60 frames of
    // both.
    EXPECT_EQ(parsed("repeat 2 wait 0.5").inner->frames, 30);
}

TEST(ScriptParser, ReportsLinesThatCannotRun) {
    // A mistake inside a repeat or expect comes through with the inner command's own message, as
    // for "repeat 2 tap 10". Two limits are tried one past the edge: 100001 repeats, and a seed
    // one larger than 64 bits can hold. A repeat inside a repeat is refused, so the limit on
    // rounds cannot be multiplied by nesting.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "wrong number of words: wait SECONDS"},
        {"wait soon", "bad number 'soon' (seconds, from 0 to a year)"},
        {"wait -1", "bad number '-1' (seconds, from 0 to a year)"},
        {"wait nan", "bad number 'nan' (seconds, from 0 to a year)"},
        {"wait 1e300", "bad number '1e300' (seconds, from 0 to a year)"},
        {"frames 1.5", "bad number '1.5' (frames, 0 or more)"},
        {"tap 10", "wrong number of words: tap X Y"},
        {"tap 10 y", "bad number 'y' (y)"},
        {"set_count coin 2.5", "bad number '2.5' (a whole count)"},
        {"seed -1", "bad number '-1' (a seed, from 0 to 18446744073709551615)"},
        {"seed 18446744073709551616", "bad number '18446744073709551616' (a seed, from 0 to 18446744073709551615)"},
        {"get Title", "wrong number of words: get NODEPATH PROPERTY"},
        {"tree a b", "wrong number of words: tree [NODEPATH]"},
        {"notify crash", "unknown notification 'crash': notify quit|back|pause|resume"},
        {"expect count coin 120", "expect needs: expect QUERY == VALUE"},
        {"expect count coin ==", "expect needs: expect QUERY == VALUE"},
        {"expect == 5 6", "expect needs a query before =="},
        {"expect wait 1 == 5", "expect takes a get, count or temp query, not 'wait'"},
        {"expect count == 5", "wrong number of words: count ITEM"},
        {"set Title text \"open", "a text in quotes has no closing quote"},
        {"repeat 3", "wrong number of words: repeat N COMMAND"},
        {"pace fast", "bad number 'fast' (seconds, from 0 to a year)"},
        {"clock now", "wrong number of words: clock"},
        {"repeat many press Go", "bad number 'many' (times, from 0 to 100000)"},
        {"repeat 100001 press Go", "bad number '100001' (times, from 0 to 100000)"},
        {"repeat 2 jump", "unknown command 'jump'"},
        {"repeat 2 tap 10", "wrong number of words: tap X Y"},
        {"repeat 2 expect count coin == 1", "repeat takes one input or time command, not 'expect'"},
        {"repeat 2 repeat 2 press Go", "repeat takes one input or time command, not 'repeat'"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.text;
}

}  // namespace
}  // namespace orvik
