// One frame of a crowded play scene in the real game: slot 1 started from the real content
// folder, and beside the main scene's own play scene 500 use-item actions (half of them short
// of their material, saying so) and 500 random grab piles instanced from the component scenes
// the designers use. Nothing changes during the
// measured frames, so a frame must make no heap allocation (allocations_per_frame = 0) and
// cost under 1 µs per component (time_per_component), or a long session churns the heap and
// the battery 60 times a second.
// The late game is a few such components beside hundreds of plant records (each with its
// growth timer) and labels that have no frame work: its frame must stay within 1.5× of the same
// components alone, since the tree visits only the nodes that have frame work.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/app.hpp"
#include "app/command_line.hpp"
#include "bench/alloc_counter.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/node_2d.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/places/scene_manager.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/manager.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/use_item.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kColumns = 25;

struct NodeCount {
    int all = 0;
    int with_frame_work = 0;
};

void count_nodes(const Node& node, NodeCount& count) {
    ++count.all;
    if (node.is_processing()) ++count.with_frame_work;
    for (const auto& child : node.children()) count_nodes(*child, count);
}

fs::path bench_folder() {
    fs::path folder = fs::temp_directory_path() / ("orvik-frame-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

CommandLine command_line(const fs::path& folder) {
    CommandLine line;
    line.content_dir = fs::path(ORVIK_SOURCE_DIR) / "content";
    line.data_dir = folder / "data";
    line.shared_dir = folder / "shared";
    return line;
}

// What is added to the game for one benchmark row.
struct Extras {
    int actions = 0;
    int piles = 0;
    int plants = 0;  // growing plant records, each ticking its growth timer once a second
    int labels = 0;
    // The play scene shown instead of the one a new slot starts in; null keeps that one.
    const char* play_scene = nullptr;
};

// The game as a player has it after loading slot 1, with a node of extra components added to
// the main scene. The data folder is a temporary one of its own.
class CrowdedPlayScene {
public:
    explicit CrowdedPlayScene(const Extras& extras) : folder_(bench_folder()), app_(command_line(folder_)) {
        SceneTree& tree = app_.tree();
        if (!app_.build_globals()) return;
        DataManager* data = DataManager::of(tree.root());
        Manager* manager = Manager::of(tree.root());
        if (!data || !manager) return;
        data->load_data();
        manager->start_game("1");
        tree.step(kFrame);  // the main scene comes in at the end of this frame
        if (extras.play_scene) {
            auto* scenes = SceneManager::of(tree.root());
            if (!scenes) return;
            scenes->run_scene(extras.play_scene);
            tree.step(kFrame);
        }
        // The autosave writes the slot every 30 s of play: the save benchmarks measure that.
        if (auto* autosave = tree.root().get_node_as<Timer>("Manager/AutosaveTimer")) autosave->stop();
        Node* scene = tree.current_scene();
        SceneLoader* loader = tree.services().loader;
        if (!scene || !loader) return;

        auto work = std::make_unique<Node2D>("Work");
        for (int i = 0; i < extras.actions; ++i) {
            std::unique_ptr<Node> node = loader->instantiate("scenes/components/use_item.json");
            auto* action = dynamic_cast<UseItem*>(node.get());
            if (!action) return;
            action->set_name("Chop" + std::to_string(i));
            action->set_position(_grid_place(i));
            // Every other action lacks its material, so a refused run's reason is in the frame too.
            const bool short_of_stone = i % 2 == 1;
            action->use_id = short_of_stone ? "kamien" : "siekiera";
            action->use_count = short_of_stone ? 3 : 1;
            action->get_id = "drewno";
            action->received_count = 1;
            action->max_progress = 4;
            action->text_use = "ACTION_CHOP";
            action->use_sound = "sounds/chop.ogg";
            action->finish_sound = "sounds/finish.ogg";
            action->fb_event = "chop_wood";
            work->add_child(std::move(node));
        }
        for (int i = 0; i < extras.piles; ++i) {
            std::unique_ptr<Node> node = loader->instantiate("scenes/components/grab_item.json");
            auto* pile = dynamic_cast<GrabItem*>(node.get());
            if (!pile) return;
            pile->set_name("Sticks" + std::to_string(i));
            pile->set_position(_grid_place(extras.actions + i));
            pile->id = "patyk";
            pile->max_count = 6;
            work->add_child(std::move(node));
        }
        for (int i = 0; i < extras.labels; ++i) {
            auto& label = work->make_child<Label>("Note" + std::to_string(i));
            label.set_text("ITEM_" + std::to_string(i));
        }
        scene->add_child(std::move(work));
        if (extras.plants > 0) {
            auto* plants = manager->get_node_as<ManagerRoslin>("ManagerRoslin");
            if (!plants) return;
            for (int i = 0; i < extras.plants; ++i) {
                DaneRosliny& plant = plants->pobierz_dane("bed_" + std::to_string(i));
                plant.nasiono = "nasiona_kukurydzy";
                plant.wzrost = true;
                plant.szybkosc_wzrostu = 1e-9;  // grows all through the run, never ripe
            }
        }
        // The first frames put the texts on the labels and the bars in their idle look.
        for (int i = 0; i < 3; ++i) tree.step(kFrame);
        ready_ = true;
    }
    ~CrowdedPlayScene() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    CrowdedPlayScene(const CrowdedPlayScene&) = delete;
    CrowdedPlayScene& operator=(const CrowdedPlayScene&) = delete;

    bool ready() const { return ready_; }
    SceneTree& tree() { return app_.tree(); }

private:
    static Vec2 _grid_place(int i) {
        return {-600.0 + (i % kColumns) * 50.0, -300.0 + static_cast<double>(i / kColumns) * 15.0};
    }

    fs::path folder_;
    LogCapture quiet_;  // the game's console lines stay out of the benchmark's table
    App app_;
    bool ready_ = false;
};

// Steps the frame and reports its heap allocations, the nodes in the tree (and how many of them
// have frame work) and the time per component.
void measure_frames(benchmark::State& state, const Extras& extras) {
    CrowdedPlayScene world(extras);
    if (!world.ready()) {
        state.SkipWithError("the game did not start from the content folder");
        return;
    }
    SceneTree& tree = world.tree();
    const long long before = heap_allocations();
    for (auto _ : state) tree.step(kFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(heap_allocations() - before), benchmark::Counter::kAvgIterations);
    NodeCount count;
    count_nodes(tree.root(), count);
    state.counters["nodes"] = count.all;
    state.counters["with_frame_work"] = count.with_frame_work;
    if (const int components = extras.actions + extras.piles; components > 0) {
        // Seconds of frame per component, printed with an SI prefix (850n is 850 ns).
        state.counters["time_per_component"] =
            benchmark::Counter(components, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}

void BM_FrameOfCrowdedPlayScene(benchmark::State& state) {
    measure_frames(state, {.actions = static_cast<int>(state.range(0)), .piles = static_cast<int>(state.range(1))});
}
// Both kinds together, each kind alone (to tell which one costs), and the floor: the same game
// with no extra components, only the main scene and its play scene.
BENCHMARK(BM_FrameOfCrowdedPlayScene)
    ->ArgNames({"actions", "piles"})
    ->Args({500, 500})
    ->Args({500, 0})
    ->Args({0, 500})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

constexpr int kLateGameActions = 10;
constexpr int kLateGamePiles = 10;

void BM_FrameOfLateGame(benchmark::State& state) {
    measure_frames(state, {.actions = kLateGameActions,
                           .piles = kLateGamePiles,
                           .plants = static_cast<int>(state.range(0)),
                           .labels = static_cast<int>(state.range(1))});
}
// The late game, and its floor: the same twenty components without the idle records and labels.
BENCHMARK(BM_FrameOfLateGame)
    ->ArgNames({"plants", "labels"})
    ->Args({300, 300})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

// A new slot's still frame in the forest, the first play scene after the tutorial: its waypoints
// and the map's ask after their places and its tutorial steps after their marks every frame,
// the map's also while it is hidden, and nothing of it is stored yet.
void BM_FrameOfNewSlotForest(benchmark::State& state) { measure_frames(state, {.play_scene = "las"}); }
BENCHMARK(BM_FrameOfNewSlotForest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvik
