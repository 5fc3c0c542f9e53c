// Loading a late-game slot in the real game: the global services built from the content folder
// as the app builds them, the catalogue loaded, then `Manager::start_game` of a slot written by
// the real game: the end state of the whole route (tests/e2e/playthrough.orvik played once
// through the headless runner). Each load is paired with a DOM parse of the same files.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/app.hpp"
#include "app/command_line.hpp"
#include "app/headless_runner.hpp"
#include "bench/paired_load.hpp"
#include "engine/log.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/manager.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

// The route plays slot 1.
constexpr const char* kSlot = "1";

CommandLine command_line(const fs::path& folder) {
    CommandLine line;
    line.headless = true;
    line.content_dir = fs::path(ORVIK_SOURCE_DIR) / "content";
    line.data_dir = folder / "data";
    line.shared_dir = folder / "shared";
    line.cloud_dir = folder / "cloud";
    return line;
}

std::vector<std::string> slot_files() {
    std::vector<std::string> names;
    for (std::string_view base : {kItemFile, kUseDataFile, kStageFile, kPlantFile})
        names.push_back(slot_file_name(base, kSlot));
    return names;
}

// The data folder the whole route was played into, removed at the end of the run; `played()`
// tells whether the route played to its end.
class PlayedRoute {
public:
    PlayedRoute() : folder_(fs::temp_directory_path() / ("orvik-slot-load-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        LogCapture quiet;
        App app(command_line(folder_));
        std::ifstream script(fs::path(ORVIK_SOURCE_DIR) / "tests/e2e/playthrough.orvik");
        std::ostringstream answers;
        played_ = script && app.start_play() &&
                  HeadlessRunner(app.tree(), app.registry(), answers).run(script) == HeadlessRunner::kOk;
    }
    ~PlayedRoute() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    PlayedRoute(const PlayedRoute&) = delete;
    PlayedRoute& operator=(const PlayedRoute&) = delete;

    bool played() const { return played_; }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
    bool played_ = false;
};

const PlayedRoute& played_route() {
    static const PlayedRoute route;
    return route;
}

// The game as the player has it on the save-slot screen of that data folder, the catalogue
// loaded as the slot's load button loads it just before the start.
class GameBeforeTheSlot {
public:
    explicit GameBeforeTheSlot(const fs::path& folder) : app_(command_line(folder)) {
        if (!app_.start_play()) return;
        DataManager* data = DataManager::of(app_.tree().root());
        manager_ = Manager::of(app_.tree().root());
        if (data) data->load_data();
    }
    GameBeforeTheSlot(const GameBeforeTheSlot&) = delete;
    GameBeforeTheSlot& operator=(const GameBeforeTheSlot&) = delete;

    bool ready() const { return manager_ != nullptr; }
    void start() { manager_->start_game(kSlot); }

private:
    LogCapture quiet_;
    App app_;
    Manager* manager_ = nullptr;
};

void BM_LoadLateGameSlotOfRealContent(benchmark::State& state) {
    const fs::path& folder = played_route().folder();
    if (!played_route().played() || !GameBeforeTheSlot(folder).ready()) {
        state.SkipWithError("the route did not play to its end from the content folder");
        return;
    }
    const std::vector<std::string> names = slot_files();
    uintmax_t bytes = 0;
    for (const std::string& name : names) bytes += fs::file_size(folder / "data" / name);
    measure_load_beside_dom_parse(
        state, folder / "data", names, [&folder] { return std::make_unique<GameBeforeTheSlot>(folder); },
        [](GameBeforeTheSlot& game) { game.start(); });
    state.counters["slot_bytes"] = static_cast<double>(bytes);
}
// Building the game for each load takes far longer than the load, so the count is fixed.
BENCHMARK(BM_LoadLateGameSlotOfRealContent)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
}  // namespace orvik
