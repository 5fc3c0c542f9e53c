// The balance tool: plays a new player's route through the content and writes the minutes
// each step takes (docs/BALANCE.md). Exits 1 when the route breaks the promise it checks.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/balance/balance_report.hpp"

namespace {

constexpr const char* kUsage = "usage: orvik_balance [--content DIR] [--out FILE]";

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = "content";
    std::string out;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        // Each option needs a value after it that is not empty, so a closing `--out` falls through
        // to the usage text and exit code 2. An option given twice keeps its last value.
        if ((args[i] == "--content" || args[i] == "--out") && i + 1 < args.size() && !args[i + 1].empty()) {
            if (args[i] == "--content") {
                content = args[i + 1];
            } else {
                out = args[i + 1];
            }
            ++i;
        } else {
            std::cerr << kUsage << '\n';
            return 2;
        }
    }
    const orvik::balance::BalanceResult result = orvik::balance::balance_report(content, {});
    // A failed load must come with at least one fault, since the first one is printed here.
    if (!result.loaded) {
        std::cerr << "orvik_balance: " << result.faults.front() << '\n';
        return 3;
    }
    if (out.empty()) {
        std::cout << result.markdown;
    } else {
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << result.markdown;
        // Written text may still sit in the buffer, so the flush is what brings a failed write to
        // light.
        if (!file.flush()) {
            std::cerr << "orvik_balance: cannot write " << out << '\n';
            return 3;
        }
    }
    // The faults come after the report is written, so a route that breaks its promise still leaves
    // the full report to read.
    for (const std::string& fault : result.faults) std::cerr << "orvik_balance: " << fault << '\n';
    return result.faults.empty() ? 0 : 1;
}
