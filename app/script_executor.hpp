#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "app/script_command.hpp"
#include "app/script_parser.hpp"
#include "engine/variant.hpp"

namespace orvik {

class ClassRegistry;
class Node;
class OffscreenScreenshot;
class SceneTree;

// Runs one script command against the live game: steps frames, feeds pointer events,
// reaches nodes by path and their registered settings and methods. Answers go to `answers`
// as "line N: ...".
class ScriptExecutor {
public:
    enum class Outcome {
        Done,          // go on with the next line
        ExpectFailed,  // an expect did not hold
        Error,         // the command cannot run (bad path, unknown method, ...)
        Quit,          // the game asked to quit
    };
    struct Result {
        Outcome outcome = Outcome::Done;
        std::string message;  // what failed, for ExpectFailed and Error
    };

    ScriptExecutor(SceneTree& tree, const ClassRegistry& registry, std::ostream& answers);
    ~ScriptExecutor();

    Result run(const ScriptCommand& command);

    // The game asked to end the run, through the tree or the system.
    bool quit_requested() const;

    static constexpr double kFrameSeconds = 1.0 / ScriptParser::kFramesPerSecond;

private:
    struct Query {
        Variant value;
        std::string error;  // set when the query could not be answered
    };

    Result _frames(int64_t count);
    Result _pointer(const ScriptCommand& command);
    Result _repeat(const ScriptCommand& command);
    Result _press(const ScriptCommand& command);
    Result _call(const ScriptCommand& command);
    Result _set(const ScriptCommand& command);
    Result _set_count(const ScriptCommand& command);
    Result _tree(const ScriptCommand& command);
    Result _notify(const ScriptCommand& command);
    Result _expect(const ScriptCommand& command);
    Result _screenshot(const ScriptCommand& command);
    Result _answer_query(const ScriptCommand& command);
    Query _query(const ScriptCommand& command);

    // Absolute from "/root", else relative to the current scene. Sets `error` when nothing is there.
    Node* _node(const std::string& path, std::string& error) const;
    void _print_tree(const Node& node, int depth) const;
    void _answer(const ScriptCommand& command, const std::string& text) const;

    SceneTree& tree_;
    const ClassRegistry& registry_;
    std::ostream& answers_;
    // Made at the first screenshot, so that scripts without one need no SDL at all.
    std::unique_ptr<OffscreenScreenshot> camera_;
    int64_t tap_frames_ = 1;  // the frames a tap or a press takes: one, or the script's pace
};

}  // namespace orvik
