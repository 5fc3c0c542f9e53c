#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/command_line.hpp"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<orvik::CommandLine> line =
        orvik::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "orvik: " << error << '\n' << orvik::CommandLine::usage();
        return orvik::App::kUsage;
    }
    if (line->help) {
        std::cout << orvik::CommandLine::usage();
        return orvik::App::kOk;
    }
    try {
        orvik::App app(*line);
        return app.run();
    } catch (const std::exception& e) {
        // Nothing in the game throws on purpose; this is the last word before the process ends.
        std::cerr << "orvik: fatal: " << e.what() << '\n';
        return orvik::App::kCannotStart;
    }
}
