// Saving and loading a late-game slot, each beside its floor measured in the same run:
// the save beside a plain write + fsync + rename of the same bytes, the load beside a plain
// DOM parse of the same files. The autosave's part on the main thread (the files' texts taken
// and handed to the writer) is measured on its own, for the late game and for a huge temp data.
#include <array>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "bench/paired_load.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/manager.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/state/save_writer.hpp"
#include "game/state/stage_data.hpp"
#include "game/state/use_item_data.hpp"

namespace orvik {
namespace {

constexpr int kItems = 2000;
constexpr int kPlants = 300;
constexpr int kTempEntries = 2000;
constexpr int kHugeTempEntries = 100000;
const std::array<std::string, 4> kSlotFiles = {"item_data3.save", "use_data3.save", "dane_etapy3.save",
                                               "dane_roslin3.save"};

std::filesystem::path bench_folder() {
    auto folder = std::filesystem::temp_directory_path() / ("orvik-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// One run of the game with a late-game slot 3 in memory: the stores, the item records,
// plant records and temp data, all loaded from nothing so that saving is allowed.
class LateGame {
public:
    explicit LateGame(const std::filesystem::path& folder) : files_(folder, folder) {
        EngineServices services;
        services.files = &files_;
        tree_.set_services(services);
        auto manager = std::make_unique<Manager>();
        items_ = &manager->make_child<ItemDataContainer>();
        manager->make_child<UseItemData>();
        stages_ = &manager->make_child<StageData>();
        plants_ = &manager->make_child<ManagerRoslin>();
        manager_ = &tree_.root().add_child(std::move(manager));
        data_ = &tree_.root().make_child<DataManager>();
        for (int i = 0; i < kItems; ++i) {
            auto& record = items_->make_child<ItemData>();
            record.set_id("item_" + std::to_string(i));
            record.set_count(i * 7);
            record.durability = i % 50;
        }
    }

    void fill_progress(int temp_entries = kTempEntries) {
        for (int i = 0; i < kPlants; ++i) {
            DaneRosliny& plant = plants_->pobierz_dane("bed_" + std::to_string(i));
            plant.nasiono = "nasiona_kukurydzy";
            plant.wzrost = true;
            plant.procent_wzrostu = i * 0.0037;
        }
        for (int i = 0; i < temp_entries; ++i) {
            auto entry = std::make_shared<Dictionary>();
            entry->set("count", Variant(i * 1.0));
            entry->set("use", Variant(true));
            data_->add_temp_data(i % 2 ? "event_lifetime" : "Mission", "entry_" + std::to_string(i), entry);
        }
        for (int i = 0; i < 40; ++i) {
            auto pack = std::make_shared<Dictionary>();
            pack->set("aktualny_etap", Variant(int64_t{i % 7}));
            stages_->set_data("building_" + std::to_string(i), Variant(pack));
        }
    }

    void start() { manager_->start_game("3"); }
    void save() { manager_->save_game(); }
    // The autosave as the window takes it: the texts on this thread, the writing on the worker.
    void autosave_in_background() { writer_.write_in_background(manager_->take_save(), files_); }
    void finish_writing() { writer_.finish(); }
    const Files& files() const { return files_; }

private:
    LogCapture quiet_;
    Files files_;
    SceneTree tree_;
    Manager* manager_;
    ItemDataContainer* items_;
    StageData* stages_;
    ManagerRoslin* plants_;
    DataManager* data_;
    // Last, so it has written everything before the tree goes.
    SaveWriter writer_;
};

// Writes the slot files of a late game into the folder once, for the load benchmarks.
const std::filesystem::path& saved_slot() {
    static const std::filesystem::path folder = [] {
        auto f = bench_folder() / "saved";
        std::filesystem::remove_all(f);
        LateGame game(f);
        game.start();
        game.fill_progress();
        game.save();
        return f;
    }();
    return folder;
}

std::string read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void plain_replace(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    const std::string target = (folder / name).string();
    const std::string temp = target + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
        std::abort();
    }
    ::close(fd);
    std::filesystem::rename(temp, target);
}

void BM_SaveLateGameSlot(benchmark::State& state) {
    const auto folder = bench_folder() / "save";
    std::filesystem::remove_all(folder);
    LateGame game(folder);
    game.start();
    game.fill_progress();
    for (auto _ : state) game.save();
    const Files::SyncCounts synced = game.files().sync_counts();
    state.counters["file_syncs_per_save"] = benchmark::Counter(static_cast<double>(synced.files) / state.iterations());
    state.counters["folder_syncs_per_save"] =
        benchmark::Counter(static_cast<double>(synced.folders) / state.iterations());
}
BENCHMARK(BM_SaveLateGameSlot)->Unit(benchmark::kMicrosecond);

// Only the autosave's main-thread part is timed; the writing of each one is waited for untimed,
// so every autosave finds the worker idle, as one every 30 s does.
void BM_AutosaveMainThreadPart(benchmark::State& state) {
    const auto folder = bench_folder() / "autosave";
    std::filesystem::remove_all(folder);
    LateGame game(folder);
    game.start();
    game.fill_progress(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.autosave_in_background();
        state.PauseTiming();
        game.finish_writing();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutosaveMainThreadPart)
    ->ArgName("temp_entries")
    ->Arg(kTempEntries)
    ->Arg(kHugeTempEntries)
    ->Unit(benchmark::kMicrosecond);

void BM_SaveFloorPlainWriteFsyncRename(benchmark::State& state) {
    const auto& source = saved_slot();
    const auto folder = bench_folder() / "floor";
    std::filesystem::create_directories(folder);
    std::array<std::string, kSlotFiles.size()> bytes;
    for (size_t i = 0; i < kSlotFiles.size(); ++i) bytes[i] = read_whole(source / kSlotFiles[i]);
    for (auto _ : state) {
        for (size_t i = 0; i < kSlotFiles.size(); ++i) plain_replace(folder, kSlotFiles[i], bytes[i]);
    }
}
BENCHMARK(BM_SaveFloorPlainWriteFsyncRename)->Unit(benchmark::kMicrosecond);

// The load is paired with a floor parse of the same files in the same iteration.
void BM_LoadLateGameSlot(benchmark::State& state) {
    const auto& folder = saved_slot();
    measure_load_beside_dom_parse(
        state, folder, kSlotFiles, [&folder] { return std::make_unique<LateGame>(folder); },
        [](LateGame& game) { game.start(); });
}
BENCHMARK(BM_LoadLateGameSlot)->Unit(benchmark::kMicrosecond);

void BM_LoadFloorPlainDomParse(benchmark::State& state) {
    const auto& folder = saved_slot();
    for (auto _ : state) parse_files_into_dom(folder, kSlotFiles);
}
BENCHMARK(BM_LoadFloorPlainDomParse)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvik
