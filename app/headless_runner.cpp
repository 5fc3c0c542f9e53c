/*
 * Feeds a script to a single ScriptExecutor and turns the first outcome that ends it into an exit
 * code. A line is parsed only after the one before it has run, so a mistake far down the script
 * shows up once the earlier commands have already been played.
 */
#include "app/headless_runner.hpp"

#include <string>
#include <variant>

#include "app/script_parser.hpp"

namespace orvik {

HeadlessRunner::HeadlessRunner(SceneTree& tree, const ClassRegistry& registry, std::ostream& answers)
    : executor_(tree, registry, answers), answers_(answers) {}

int HeadlessRunner::run(std::istream& script) {
    std::string text;
    int line = 0;
    while (!executor_.quit_requested() && std::getline(script, text)) {
        ++line;
        ScriptParser::Result parsed = ScriptParser::parse(text, line);
        if (const auto* failure = std::get_if<ScriptError>(&parsed)) {
            answers_ << "line " << line << ": error: " << failure->message << '\n';
            return kScriptError;
        }
        const auto* command = std::get_if<ScriptCommand>(&parsed);
        // Blank and comment lines hold no command, yet they were counted above, so reported
        // numbers match the script's own lines.
        if (!command) continue;
        const ScriptExecutor::Result result = executor_.run(*command);
        switch (result.outcome) {
        case ScriptExecutor::Outcome::Done: break;
        case ScriptExecutor::Outcome::Quit: answers_ << "line " << line << ": the game quit\n"; return kOk;
        case ScriptExecutor::Outcome::ExpectFailed:
            answers_ << "line " << line << ": " << result.message << '\n';
            return kExpectFailed;
        case ScriptExecutor::Outcome::Error:
            answers_ << "line " << line << ": error: " << result.message << '\n';
            return kScriptError;
        }
    }
    // getline ends the loop alike at the end of the file and on a read failure; only bad() tells
    // them apart.
    if (script.bad()) {
        answers_ << "error: the script could not be read after line " << line << '\n';
        return kScriptError;
    }
    return kOk;
}

}  // namespace orvik
