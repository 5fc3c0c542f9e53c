/*
 * Turns one line of a script into a command with its numbers read and checked, an error, or
 * monostate when the line holds no command. parse() has _split() cut the line into words that
 * remember their offsets, then _parse_words() looks up the first word in kCommands, checks the
 * word count and fills the fields. The offsets let a value be taken from the line exactly as
 * written. repeat and expect parse their inner command by calling _parse_words() again on a slice
 * of the same words.
 */
#include "app/script_parser.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json.hpp"
#include "engine/real_text.hpp"

namespace orvik {

namespace {

using Kind = ScriptCommand::Kind;

// One row of the command table. The usage text is what the script's author sees when the number of
// words is wrong.
struct CommandInfo {
    std::string_view name;
    Kind kind;
    size_t min_words;  // after the command's name
    size_t max_words;
    std::string_view usage;
};

constexpr size_t kAny = std::numeric_limits<size_t>::max();
// Keeps the frame count in range; no play-through needs more.
constexpr double kMaxWaitSeconds = 365.0 * 24 * 3600;

// A value or an inner command may spread over several words, so those rows have no upper limit;
// for call, the executor checks the arguments against the method. A new command needs a row here,
// a case in _parse_words() and one in ScriptExecutor::run().
constexpr CommandInfo kCommands[] = {
    {"wait", Kind::Wait, 1, 1, "wait SECONDS"},
    {"frames", Kind::Frames, 1, 1, "frames N"},
    {"tap", Kind::Tap, 2, 2, "tap X Y"},
    {"down", Kind::Down, 2, 2, "down X Y"},
    {"move", Kind::Move, 2, 2, "move X Y"},
    {"up", Kind::Up, 2, 2, "up X Y"},
    {"press", Kind::Press, 1, 1, "press NODEPATH"},
    {"call", Kind::Call, 2, kAny, "call NODEPATH METHOD [ARGS...]"},
    {"set", Kind::Set, 3, kAny, "set NODEPATH PROPERTY VALUE"},
    {"get", Kind::Get, 2, 2, "get NODEPATH PROPERTY"},
    {"count", Kind::Count, 1, 1, "count ITEM"},
    {"set_count", Kind::SetCount, 2, 2, "set_count ITEM N"},
    {"temp", Kind::Temp, 2, 2, "temp TYPE ID"},
    {"tree", Kind::Tree, 0, 1, "tree [NODEPATH]"},
    {"notify", Kind::Notify, 1, 1, "notify quit|back|pause|resume"},
    {"expect", Kind::Expect, 3, kAny, "expect QUERY == VALUE"},
    {"screenshot", Kind::Screenshot, 1, 1, "screenshot FILE"},
    {"seed", Kind::Seed, 1, 1, "seed N"},
    {"repeat", Kind::Repeat, 2, kAny, "repeat N COMMAND"},
    {"pace", Kind::Pace, 1, 1, "pace SECONDS"},
    {"clock", Kind::Clock, 0, 0, "clock"},
};
// The ceiling of one repeat line: enough for any play-through, small enough to catch a slip.
constexpr int64_t kMaxRepeats = 100000;

// Names must match exactly, including case; null means there is no such command.
const CommandInfo* find_command(std::string_view name) {
    for (const CommandInfo& entry : kCommands) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// What a designer repeats in a play-through: taps and presses, and the waits between them.
bool repeatable(Kind kind) {
    // repeat itself is not in the list, so repeats cannot be nested and kMaxRepeats bounds the
    // whole line.
    switch (kind) {
    case Kind::Wait:
    case Kind::Frames:
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Press: return true;
    default: return false;
    }
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim_end(std::string_view text) {
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

bool parse_real(std::string_view word, double& out) {
    const std::optional<double> read = read_real(word);
    if (read) out = *read;
    return read.has_value();
}

template <typename Integer>
bool parse_int(std::string_view word, Integer& out) {
    // from_chars stops at the first character it cannot use, so the end is compared as well: `12x`
    // is refused, as is a number too large for the type. A leading plus is refused too, and a
    // minus for unsigned types such as the seed.
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

ScriptError bad_number(std::string_view word, std::string_view what) {
    return ScriptError{"bad number '" + std::string(word) + "' (" + std::string(what) + ")"};
}

}  // namespace

Variant ScriptParser::parse_value(std::string_view text) {
    // The spelling decides the type: 3 becomes a number and "3" in quotes a text, while a bare
    // word such as hello is not JSON and is kept as text.
    if (std::optional<Variant> json = parse_json_document(text)) return *json;
    return Variant(text);
}

ScriptParser::Result ScriptParser::parse(std::string_view text, int line) {
    Words words;
    size_t end = 0;
    std::string error;
    if (!_split(text, words, end, error)) return ScriptError{error};
    if (words.empty()) return std::monostate{};
    // Only the end is cut off, so the words' offsets stay valid, and no comment or trailing space
    // gets into a value or the stored text.
    return _parse_words(words, trim_end(text.substr(0, end)), line);
}

// Cuts the line at whitespace, keeping quoted parts whole, and sets `end` to where the comment or
// the line ends. A # opens a comment only at the start of a word, so `a#b` is one word.
bool ScriptParser::_split(std::string_view text, Words& words, size_t& end, std::string& error) {
    size_t i = 0;
    while (true) {
        while (i < text.size() && is_space(text[i])) ++i;
        if (i == text.size() || text[i] == '#') break;
        const size_t begin = i;
        while (i < text.size() && !is_space(text[i])) {
            // A quote may open in the middle of a word, so `{"a b":1}` stays one word despite its
            // space. The quotes remain part of the word.
            if (text[i] == '"') {
                ++i;
                while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
                // A backslash skips two characters, so an escaped quote does not close the text;
                // at the end of the line this can step past it, hence the comparison with >= and
                // not ==.
                if (i >= text.size()) {
                    error = "a text in quotes has no closing quote";
                    return false;
                }
            }
            ++i;
        }
        words.push_back(Word{std::string(text.substr(begin, i - begin)), begin});
    }
    end = i;
    return true;
}

// Expects at least one word, with offsets that index `text`; both parse() and the inner calls
// below keep to this.
ScriptParser::Result ScriptParser::_parse_words(const Words& words, std::string_view text, int line) {
    const CommandInfo* entry = find_command(words[0].text);
    if (!entry) return ScriptError{"unknown command '" + words[0].text + "'"};
    const size_t count = words.size() - 1;
    if (count < entry->min_words || count > entry->max_words) {
        return ScriptError{"wrong number of words: " + std::string(entry->usage)};
    }

    ScriptCommand command;
    command.kind = entry->kind;
    command.line = line;
    // Starts at this command's own first word, so the inner command of `repeat 3 tap 10 20` is
    // stored as `tap 10 20`.
    command.text = std::string(text.substr(words[0].begin));
    const auto word = [&](size_t i) -> const std::string& { return words[i].text; };
    const auto rest_from = [&](size_t i) { return std::string(text.substr(words[i].begin)); };

    switch (entry->kind) {
    case Kind::Wait:
    case Kind::Pace: {
        double seconds = 0.0;
        if (!parse_real(word(1), seconds) || seconds < 0.0 || seconds > kMaxWaitSeconds) {
            return bad_number(word(1), "seconds, from 0 to a year");
        }
        // A started frame counts as a whole one: 6.2 frames become 7. The small subtraction
        // absorbs rounding noise, so a product a hair above 6 stays 6, and max keeps a wait of 0
        // at 0.
        command.frames = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(seconds * kFramesPerSecond - 1e-9)));
        // A tap always takes its own frame.
        if (entry->kind == Kind::Pace) command.frames = std::max<int64_t>(command.frames, 1);
        break;
    }
    case Kind::Frames:
        if (!parse_int(word(1), command.frames) || command.frames < 0) return bad_number(word(1), "frames, 0 or more");
        break;
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
        if (!parse_real(word(1), command.point.x)) return bad_number(word(1), "x");
        if (!parse_real(word(2), command.point.y)) return bad_number(word(2), "y");
        break;
    case Kind::Press:
    case Kind::Screenshot: command.path = word(1); break;
    case Kind::Clock: break;
    case Kind::Tree:
        if (count == 1) command.path = word(1);
        break;
    case Kind::Call:
        command.path = word(1);
        command.name = word(2);
        // Arguments stay plain words here, because their types are known only once the executor
        // has found the method.
        for (size_t i = 3; i < words.size(); ++i) command.args.push_back(word(i));
        break;
    case Kind::Set:
        command.path = word(1);
        command.name = word(2);
        // The value is the rest of the line and not the joined words, so several spaces in a row
        // inside it are kept.
        command.value = parse_value(rest_from(3));
        break;
    case Kind::Get:
        command.path = word(1);
        command.name = word(2);
        break;
    case Kind::Count: command.name = word(1); break;
    case Kind::SetCount:
        command.name = word(1);
        if (!parse_int(word(2), command.amount)) return bad_number(word(2), "a whole count");
        break;
    case Kind::Temp:
        command.name = word(1);
        command.id = word(2);
        break;
    case Kind::Seed:
        if (!parse_int(word(1), command.seed)) return bad_number(word(1), "a seed, from 0 to 18446744073709551615");
        break;
    case Kind::Repeat: {
        if (!parse_int(word(1), command.amount) || command.amount < 0 || command.amount > kMaxRepeats) {
            return bad_number(word(1), "times, from 0 to " + std::to_string(kMaxRepeats));
        }
        // The table demands two words after `repeat`, so this slice has at least one. Its words
        // keep their offsets into the same text.
        const Words repeated(words.begin() + 2, words.end());
        Result parsed = _parse_words(repeated, text, line);
        if (auto* failure = std::get_if<ScriptError>(&parsed)) return *failure;
        auto& repeated_command = std::get<ScriptCommand>(parsed);
        if (!repeatable(repeated_command.kind)) {
            return ScriptError{"repeat takes one input or time command, not '" + repeated[0].text + "'"};
        }
        command.inner = std::make_unique<ScriptCommand>(std::move(repeated_command));
        break;
    }
    case Kind::Notify: {
        bool found = false;
        for (const auto& [name, notification] : notification_words) {
            if (word(1) == name) {
                command.notification = notification;
                found = true;
            }
        }
        if (!found) return ScriptError{"unknown notification '" + word(1) + "': notify quit|back|pause|resume"};
        break;
    }
    case Kind::Expect: {
        size_t equals = 0;
        // The first == that stands as a word of its own splits the line, and a later one belongs
        // to the value. Word 0 is `expect`, so 0 can mean not found.
        for (size_t i = 1; i < words.size() && equals == 0; ++i) {
            if (word(i) == "==") equals = i;
        }
        if (equals == 0 || equals + 1 >= words.size()) return ScriptError{"expect needs: expect QUERY == VALUE"};
        // The query ends before ==, and so does the text passed along with it; otherwise the
        // stored query would drag the expected value into the executor's answers.
        const Words query(words.begin() + 1, words.begin() + static_cast<long>(equals));
        if (query.empty()) return ScriptError{"expect needs a query before =="};
        const std::string_view query_text = trim_end(text.substr(0, words[equals].begin));
        Result parsed = _parse_words(query, query_text, line);
        if (auto* failure = std::get_if<ScriptError>(&parsed)) return *failure;
        auto& query_command = std::get<ScriptCommand>(parsed);
        // Only commands that yield a value can be compared, and _query() in the executor relies on
        // getting no other kind.
        if (query_command.kind != Kind::Get && query_command.kind != Kind::Count && query_command.kind != Kind::Temp) {
            return ScriptError{"expect takes a get, count or temp query, not '" + query[0].text + "'"};
        }
        command.inner = std::make_unique<ScriptCommand>(std::move(query_command));
        command.value = parse_value(rest_from(equals + 1));
        break;
    }
    }
    return command;
}

}  // namespace orvik
