#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/script_command.hpp"

namespace orvik {

// A line that cannot run: an unknown command, a wrong number of words, a bad number.
struct ScriptError {
    std::string message;
};

// Reads the lines of a headless script (format: docs/SCRIPTING.md). Words are split on
// spaces; a word in double quotes is a JSON text and may hold spaces; a word that starts
// with '#' outside quotes begins a comment.
class ScriptParser {
public:
    // Blank and comment-only lines give std::monostate.
    using Result = std::variant<std::monostate, ScriptCommand, ScriptError>;
    static Result parse(std::string_view text, int line);

    // A value word or the rest of a line: JSON when it parses, else the bare text.
    static Variant parse_value(std::string_view text);

    // 60 frames a second; a wait never rounds a whole number of frames up by one.
    static constexpr double kFramesPerSecond = 60.0;

private:
    struct Word {
        std::string text;
        size_t begin = 0;  // offset in the line
    };
    using Words = std::vector<Word>;

    static Result _parse_words(const Words& words, std::string_view text, int line);
    static bool _split(std::string_view text, Words& words, size_t& end, std::string& error);
};

}  // namespace orvik
