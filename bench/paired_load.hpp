#pragma once

// A load timed beside a plain DOM parse of the same files in the same iteration, so the ratio
// of the two holds when a busy machine's speed drifts during the run.
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace orvik {

// The floor of a load: the first line of each file parsed into a nlohmann DOM.
inline void parse_files_into_dom(const std::filesystem::path& folder, std::span<const std::string> names) {
    for (const std::string& name : names) {
        std::ifstream in(folder / name);
        std::string line;
        std::getline(in, line);
        benchmark::DoNotOptimize(nlohmann::json::parse(line));
    }
}

// Each iteration builds a game with `make` (untimed), parses the files into a DOM (untimed, but
// clocked as the floor) and then times `load(game)`; the game is freed untimed. Reports
// `ratio_to_floor`, the loads' time over the parses'.
template <class Make, class Load>
void measure_load_beside_dom_parse(benchmark::State& state, const std::filesystem::path& folder,
                                   std::span<const std::string> names, Make make, Load load) {
    using Clock = std::chrono::steady_clock;
    const auto seconds_since = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double load_seconds = 0.0;
    double floor_seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = make();
        const auto floor_start = Clock::now();
        parse_files_into_dom(folder, names);
        floor_seconds += seconds_since(floor_start);
        const auto load_start = Clock::now();
        state.ResumeTiming();
        load(*game);
        state.PauseTiming();
        load_seconds += seconds_since(load_start);
        game.reset();
        state.ResumeTiming();
    }
    if (floor_seconds > 0.0) state.counters["ratio_to_floor"] = load_seconds / floor_seconds;
}

}  // namespace orvik
