#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/balance/route_simulation.hpp"

namespace orvik::balance {

struct BalanceResult {
    std::string markdown;
    // Why the route fails the game's promise (too short, a wait too long) or cannot be played.
    std::vector<std::string> faults;
    bool loaded = false;  // false when the content itself could not be built
};

// Builds the world from the content folder, plays the route and writes the balance page.
BalanceResult balance_report(const std::filesystem::path& content_dir, const BalanceSettings& settings);

// The page for steps already played, with what was new along them; `faults` are the
// simulation's, the checks' are added.
BalanceResult write_balance(const std::vector<StepReport>& steps, const std::vector<Novelty>& news,
                            std::vector<std::string> faults, const BalanceSettings& settings,
                            const RouteSimulation::Energy& energy);

}  // namespace orvik::balance
