#pragma once

#include <istream>
#include <ostream>

#include "app/script_executor.hpp"

namespace orvik {

// Plays a headless script to its end (docs/SCRIPTING.md): reads it line by line, runs each
// command, and stops at the first failed expect, the first script error, or when the game
// quits. The game's console stays on standard output; the runner writes only to `answers`.
class HeadlessRunner {
public:
    enum ExitCode { kOk = 0, kExpectFailed = 1, kScriptError = 2 };

    HeadlessRunner(SceneTree& tree, const ClassRegistry& registry, std::ostream& answers);

    int run(std::istream& script);

private:
    ScriptExecutor executor_;
    std::ostream& answers_;
};

}  // namespace orvik
