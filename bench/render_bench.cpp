// The window loop's frame on a main-scene-like tree of about 200 nodes, drawn offscreen with
// the software renderer: a frame in which nothing changed is neither drawn nor presented and
// must cost under 1 ms, where drawing the whole screen costs the software renderer most of a
// frame's 16.7 ms. Also the heap allocations of a frame: drawing a screen whose texts and images
// are cached must make none (allocations_per_frame = 0), so a long session does not churn the
// heap 60 times a second.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include "bench/alloc_counter.hpp"
#include "engine/audio_player.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/texture_button.hpp"
#include "engine/timer.hpp"
#include "engine/translation.hpp"
#include "frontend/canvas_renderer.hpp"
#include "frontend/sdl_library.hpp"
#include "frontend/video_window.hpp"

namespace orvik {
namespace {

const std::filesystem::path kContent = std::filesystem::path(ORVIK_SOURCE_DIR) / "content";
const char* const kItems[] = {"coin", "akcja", "siekiera", "drewno", "brick", "marchewka", "kukurydza", "ryba_ploc"};

std::string item_image(int i) { return std::string("images/items/") + kItems[i % 8] + ".png"; }

// What a play screen holds: a background, a status bar of counts, a dozen work stations with a
// picture, a button, a name, a progress bar and an amount, a row of panel buttons, a hidden
// menu of tiles, and the sound players, timers and plain nodes that draw nothing.
Node2D& build_play_screen(SceneTree& tree) {
    for (int i = 0; i < 20; ++i) tree.root().make_child<Node>("Service" + std::to_string(i));
    Node2D& screen = tree.root().make_child<Node2D>("Screen");
    screen.make_child<Sprite>("Background").set_texture("images/ui/background.png");

    Node2D& status = screen.make_child<Node2D>("Status");
    status.set_position({-560, -320});
    for (int i = 0; i < 4; ++i) {
        Sprite& icon = status.make_child<Sprite>("Icon" + std::to_string(i));
        icon.set_texture(item_image(i));
        icon.set_position({i * 180.0, 0});
        icon.set_scale({0.5, 0.5});
        Label& count = status.make_child<Label>("Count" + std::to_string(i));
        count.set_text(std::to_string(100 + i * 37));
        count.set_position({i * 180.0 + 60, 0});
        count.set_outline_size(2);
    }
    for (int i = 0; i < 12; ++i) {
        Node2D& station = screen.make_child<Node2D>("Station" + std::to_string(i));
        station.set_position({-500.0 + (i % 6) * 200.0, -120.0 + (i / 6) * 260.0});
        station.make_child<Sprite>("Picture").set_texture(item_image(i));
        TextureButton& work = station.make_child<TextureButton>("Work");
        work.set_texture_normal("images/ui/play.png");
        work.set_position({0, 70});
        work.set_size({64, 64});
        Label& name = station.make_child<Label>("Name");
        name.set_text(i % 2 ? "UI_COINS" : "UI_ENERGY");
        name.set_position({0, -70});
        Node2D& bar = station.make_child<Node2D>("Bar");
        bar.set_position({0, 110});
        Sprite& back = bar.make_child<Sprite>("Back");
        back.set_texture("images/ui/title_board.png");
        back.set_scale({0.25, 0.1});
        Sprite& fill = bar.make_child<Sprite>("Fill");
        fill.set_texture("images/ui/title_board.png");
        fill.set_scale({0.02 * i, 0.08});
        Label& amount = station.make_child<Label>("Amount");
        std::string gain = "+";
        amount.set_text(gain += std::to_string(i + 1));
        amount.set_font_color({0.3, 0.9, 0.3, 1});
        amount.set_position({60, 0});
    }
    for (int i = 0; i < 8; ++i) {
        Button& button = screen.make_child<Button>("Button" + std::to_string(i));
        button.set_text(i % 2 ? "UI_MAP_TITLE" : "Shop");
        button.set_size({140, 56});
        button.set_position({-525.0 + i * 150.0, 320});
    }
    Node2D& menu = screen.make_child<Node2D>("Menu");
    menu.hide();
    for (int i = 0; i < 30; ++i) {
        Sprite& tile = menu.make_child<Sprite>("Tile" + std::to_string(i));
        tile.set_texture(item_image(i));
        tile.make_child<Label>("Count").set_text(std::to_string(i));
    }
    for (int i = 0; i < 5; ++i) {
        screen.make_child<AudioPlayer>("Sound" + std::to_string(i)).stream = "sounds/chop.ogg";
        screen.make_child<Timer>("Timer" + std::to_string(i));
    }
    return screen;
}

int count_nodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.children()) count += count_nodes(*child);
    return count;
}

struct Stage {
    Stage() {
        translation.load_csv_text("keys,en\nUI_COINS,Coins\nUI_ENERGY,Energy\nUI_MAP_TITLE,Map\n", "bench");
        tree.set_services(EngineServices{nullptr, &translation, nullptr, nullptr, nullptr, nullptr});
    }
    SdlLibrary sdl{SdlLibrary::Video::Offscreen};
    VideoWindow window{sdl, VideoWindow::Kind::Offscreen, "bench"};
    CanvasRenderer renderer{window.renderer(), kContent};
    Translation translation;
    SceneTree tree;
};

constexpr double kFrame = 1.0 / 60.0;

// A frame as the window runs it, without the events: the tree stepped, then drawn and presented
// only when the screen no longer shows it. Counts the frames drawn.
void window_frame(Stage& stage, long long& drawn) {
    stage.tree.step(kFrame);
    if (stage.renderer.is_up_to_date(stage.tree)) return;
    stage.renderer.draw(stage.tree);
    SDL_RenderPresent(stage.window.renderer());
    ++drawn;
}

bool has_video(benchmark::State& state, const Stage& stage) {
    if (stage.sdl.ok() && stage.window.is_open()) return true;
    state.SkipWithError("no offscreen video");
    return false;
}

void report(benchmark::State& state, Stage& stage, long long allocations, long long drawn) {
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["drawn_per_frame"] =
        benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = count_nodes(stage.tree.root());
}

void BM_UnchangedFrameInTheWindowLoop(benchmark::State& state) {
    Stage stage;
    if (!has_video(state, stage)) return;
    build_play_screen(stage.tree);
    long long drawn = 0;
    window_frame(stage, drawn);  // loads the images and rasterises the texts once
    drawn = 0;
    const long long before = heap_allocations();
    for (auto _ : state) window_frame(stage, drawn);
    report(state, stage, heap_allocations() - before, drawn);
}
BENCHMARK(BM_UnchangedFrameInTheWindowLoop)->Unit(benchmark::kMicrosecond);

// One count label changes every frame, as when a counter ticks: the whole screen is drawn.
void BM_FrameWithOneChangedLabelInTheWindowLoop(benchmark::State& state) {
    Stage stage;
    if (!has_video(state, stage)) return;
    Node2D& screen = build_play_screen(stage.tree);
    auto* count = screen.get_node_as<Label>("Status/Count0");
    const std::string texts[] = {"1234 coins in the chest", "1235 coins in the chest"};
    long long drawn = 0;
    window_frame(stage, drawn);
    drawn = 0;
    const long long before = heap_allocations();
    size_t frame = 0;
    for (auto _ : state) {
        count->set_text(texts[++frame % 2]);
        window_frame(stage, drawn);
    }
    report(state, stage, heap_allocations() - before, drawn);
}
BENCHMARK(BM_FrameWithOneChangedLabelInTheWindowLoop)->Unit(benchmark::kMicrosecond);

// The whole screen drawn and presented though nothing changed, as a screenshot is and as any
// frame with a change is: the cost the loop saves, and the caches' proof of no allocation.
void BM_DrawWholeUnchangedScreen(benchmark::State& state) {
    Stage stage;
    if (!has_video(state, stage)) return;
    build_play_screen(stage.tree);
    stage.renderer.draw(stage.tree);
    SDL_RenderPresent(stage.window.renderer());
    const long long before = heap_allocations();
    long long drawn = 0;
    for (auto _ : state) {
        stage.renderer.draw(stage.tree);
        SDL_RenderPresent(stage.window.renderer());  // SDL queues draws until then
        ++drawn;
    }
    report(state, stage, heap_allocations() - before, drawn);
}
BENCHMARK(BM_DrawWholeUnchangedScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvik
