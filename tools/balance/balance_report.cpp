#include "tools/balance/balance_report.hpp"

#include <cstdio>

#include "engine/log.hpp"

namespace orvik::balance {

namespace {

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string minutes(double seconds) { return fixed(seconds / 60.0, 1); }

// The longest time the route goes without anything new, from its start, and what ends it.
struct Stretch {
    double seconds = 0.0;
    std::string until;
};

Stretch longest_stretch(const std::vector<Novelty>& news) {
    Stretch longest;
    double since = 0.0;
    for (const Novelty& novelty : news) {
        if (novelty.at_seconds - since > longest.seconds) longest = {novelty.at_seconds - since, novelty.what};
        since = novelty.at_seconds;
    }
    return longest;
}

// Each chapter's seconds, in the order the route plays the chapters.
std::vector<std::pair<std::string, double>> chapter_minutes(const std::vector<StepReport>& steps) {
    std::vector<std::pair<std::string, double>> chapters;
    for (const StepReport& step : steps) {
        if (chapters.empty() || chapters.back().first != step.chapter) chapters.emplace_back(step.chapter, 0.0);
        chapters.back().second += step.total_seconds();
    }
    return chapters;
}

}  // namespace

BalanceResult balance_report(const std::filesystem::path& content_dir, const BalanceSettings& settings) {
    BalanceWorld world;
    std::string fault;
    bool loaded = false;
    {
        // The game's own loading words belong to the game's log, not to the page.
        LogCapture quiet;
        loaded = world.load(content_dir, fault);
    }
    if (!loaded) return {.markdown = "", .faults = {fault}, .loaded = false};
    RouteSimulation simulation(world, settings);
    std::vector<std::string> faults;
    std::vector<StepReport> steps;
    {
        LogCapture quiet;
        steps = simulation.run(faults);
    }
    BalanceResult result = write_balance(steps, simulation.news(), std::move(faults), settings, simulation.energy());
    result.loaded = true;
    return result;
}

BalanceResult write_balance(const std::vector<StepReport>& steps, const std::vector<Novelty>& news,
                            std::vector<std::string> faults, const BalanceSettings& settings,
                            const RouteSimulation::Energy& energy) {
    std::string page;
    page += "# Balance: the route of a new player\n\n";
    page +=
        "Written by the balance tool from the content; do not edit it by hand. Regenerate it with\n"
        "`cmake --build build/test --target orvik_balance && build/test/orvik_balance --content content --out "
        "docs/BALANCE.md`.\n\n";
    page += "## Settings\n\n";
    page += "- Pace: " + fixed(settings.taps_per_second, 1) + " taps a second; " +
            fixed(settings.seconds_per_visit, 0) + " s to go to a place and read it, once per place a step works in; " +
            fixed(settings.seconds_per_catch, 0) + " s a fish; " + fixed(settings.seconds_per_talk, 0) +
            " s to read a mission and hand it in.\n";
    page += "- Energy (from the content): " + std::to_string(energy.start) + " at the start, at most " +
            std::to_string(energy.max) + ", one point back every " + fixed(energy.interval, 1) + " s.\n";
    page +=
        "- The steps: each place opens when its gate is met, and each chapter's goal (the map's goal line) is put up "
        "building by building; a gate that names a building comes after the goal's buildings listed before it, and a "
        "place after the one its gate's building or giver stands in.\n";
    page +=
        "- Each step makes what its gate asks for by the quickest source the world offers, from what is left of the "
        "steps "
        "before; picking is kept for the waits for energy and crops; a wait for energy is also filled with fish caught "
        "and eaten, where a fish restores more than its cast takes and a rod is in hand or bought with the coins in "
        "hand; a harvest counts only its sure pieces.\n";
    page += "- The promise: the route takes at least " + fixed(settings.minimum_route_minutes, 0) +
            " minutes, something new (a place, a stage, a mission, a recipe) comes at least every " +
            fixed(settings.longest_stretch_minutes, 1) + " minutes, and no step waits more than " +
            fixed(settings.longest_wait_minutes, 1) + " minutes in all with nothing else to do.\n\n";

    page += "## The route\n\n";
    page += "| Step | Gate | Active min | Energy wait min | Growth wait min | Total min |\n";
    page += "|---|---|---:|---:|---:|---:|\n";
    double total = 0.0;
    double longest = 0.0;
    size_t longest_step = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const StepReport& step = steps[i];
        page += "| " + std::to_string(i + 1) + ". " + step.title + " | " + step.gate + " | " +
                minutes(step.active_seconds) + " | " + minutes(step.energy_wait_seconds) + " | " +
                minutes(step.growth_wait_seconds) + " | " + minutes(step.total_seconds()) + " |\n";
        total += step.total_seconds();
        if (step.idle_seconds() > longest) {
            longest = step.idle_seconds();
            longest_step = i;
        }
    }
    page += "\n";
    const std::vector<std::pair<std::string, double>> chapters = chapter_minutes(steps);
    for (size_t i = 0; i < chapters.size(); ++i) {
        page += "Chapter " + std::to_string(i + 1) + " (" + chapters[i].first + "): " + minutes(chapters[i].second) +
                " minutes.\n";
    }
    page += "Total: " + minutes(total) + " minutes. Longest wait with nothing else to do: " + minutes(longest) +
            " minutes" + (steps.empty() ? std::string() : " (step " + std::to_string(longest_step + 1) + ")") + ".\n";
    const Stretch stretch = longest_stretch(news);
    page += "Longest stretch without anything new: " + minutes(stretch.seconds) + " minutes" +
            (stretch.until.empty() ? std::string() : " (until " + stretch.until + ")") + ".\n";

    for (size_t i = 0; i < steps.size(); ++i) {
        const StepReport& step = steps[i];
        page += "\n## " + std::to_string(i + 1) + ". " + step.title + "\n\n";
        page += "Gate: " + step.gate + ".\n\nAsks for:";
        if (step.materials.empty()) page += " nothing more";
        for (size_t m = 0; m < step.materials.size(); ++m) {
            page += std::string(m == 0 ? " " : ", ") + step.materials[m].first + " × " +
                    std::to_string(step.materials[m].second);
        }
        page += ".\n\n";
        for (const std::string& line : step.work) page += "- " + line + "\n";
        if (!step.work.empty()) page += "\n";
        page += "Minutes: " + minutes(step.active_seconds) + " active, " + minutes(step.energy_wait_seconds) +
                " waiting for energy, " + minutes(step.growth_wait_seconds) + " waiting for crops; " +
                minutes(step.total_seconds()) + " in all.\n";
    }

    if (faults.empty()) {
        if (total < settings.minimum_route_minutes * 60.0) {
            faults.push_back("the route takes " + minutes(total) + " minutes, under the " +
                             fixed(settings.minimum_route_minutes, 0) + " minutes a new player should need");
        }
        if (stretch.seconds > settings.longest_stretch_minutes * 60.0) {
            faults.push_back("the route goes " + minutes(stretch.seconds) + " minutes without anything new (until " +
                             stretch.until + "), over the " + fixed(settings.longest_stretch_minutes, 1) + " allowed");
        }
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].idle_seconds() > settings.longest_wait_minutes * 60.0) {
                faults.push_back("step " + std::to_string(i + 1) + " (" + steps[i].title + ") waits " +
                                 minutes(steps[i].idle_seconds()) + " minutes with nothing else to do, over the " +
                                 fixed(settings.longest_wait_minutes, 1) + " allowed");
            }
        }
    }
    page += "\n## What is new, and when\n\n";
    for (const Novelty& novelty : news) page += "- " + minutes(novelty.at_seconds) + " min: " + novelty.what + "\n";
    page += "\n## Checks\n\n";
    if (faults.empty()) page += "The route keeps the promise.\n";
    for (const std::string& fault : faults) page += "- " + fault + "\n";
    return {.markdown = page, .faults = std::move(faults), .loaded = true};
}

}  // namespace orvik::balance
