/*
 * Plays the game through its own input events, one simulated second at a time, while the state
 * under the tree's root stays readable for a test's arithmetic. A successful start has to come
 * first; play_second then makes its taps, runs its frames and adds up the console lines. Sticks
 * are added to the total once per forest node, so that total less sticks_left gives the pieces
 * taken.
 */
#include "tests/soak/soak_run.hpp"

#include <sstream>

#include "app/headless_runner.hpp"
#include "engine/base_button.hpp"
#include "engine/timer.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/work/button_bar.hpp"
#include "game/work/grab_item.hpp"

namespace orvik {

namespace {

constexpr std::string_view kForest = "Container/Forest";
constexpr std::string_view kChopBar = "Container/Forest/Chopping/ChopWood/ActionBarLong";
constexpr std::string_view kPiles[] = {"Container/Forest/Sticks/Pile1", "Container/Forest/Sticks/Pile2"};

// Cuts the forest's own path and the slash after it: Container/Forest/Sticks/Pile1 becomes
// Sticks/Pile1, looked up under the forest node. The pile must exist, since the result is
// dereferenced at once.
GrabItem& pile(Node& forest, std::string_view path) {
    return *forest.get_node_as<GrabItem>(std::string(path.substr(kForest.size() + 1)));
}

}  // namespace

SoakRun::SoakRun(const CommandLine& line) : app_(line) {}

bool SoakRun::start() {
    if (!app_.start_play()) return false;
    std::istringstream script("press Slot1/LoadButton\n");
    std::ostringstream answers;
    const int status = HeadlessRunner(tree(), app_.registry(), answers).run(script);
    // Kept before the status is returned, so the answers can be read after a failed script too.
    answers_ = answers.str();
    // The start frame greets the player first; only a new slot opens in the tutorial.
    _tap("RamkaStartowa/Graj");
    tree().step(ScriptExecutor::kFrameSeconds);
    _tap("Container/Tutorial/StartGame");
    tree().step(ScriptExecutor::kFrameSeconds);
    return status == HeadlessRunner::kOk;
}

Node* SoakRun::_scene_part(std::string_view path) {
    Node* scene = tree().current_scene();
    return scene ? scene->get_node(path) : nullptr;
}

ItemData& SoakRun::item(std::string_view id) { return *ItemDataContainer::of(tree().root())->get_item_data(id); }

// Level 3 reads the node Poziom3Timer; the level must have such a timer.
Timer& SoakRun::level_timer(int64_t level) {
    Node* store = ItemDataContainer::of(tree().root());
    return *store->get_node_as<Timer>("Poziom" + std::to_string(level) + "Timer");
}

DaneRosliny& SoakRun::plant(std::string_view bed) {
    return tree().root().get_node_as<ManagerRoslin>("Manager/ManagerRoslin")->pobierz_dane(bed);
}

// A missing, hidden or disabled button makes this a silent no-op, so callers may tap on the chance
// that the button is there, as start does with the tutorial.
void SoakRun::_tap(std::string_view path) {
    const auto* button = dynamic_cast<const BaseButton*>(_scene_part(path));
    if (!button || !button->is_visible_in_tree() || button->disabled()) return;
    tree().input(InputEvent{InputEvent::Type::PointerDown, button->global_position(), 0});
    tree().input(InputEvent{InputEvent::Type::PointerUp, button->global_position(), 0});
}

void SoakRun::_enter_forest(Node& forest) {
    forest_seen_ = forest.ref<Node>();
    ++forest_visits_;
    for (std::string_view path : kPiles) sticks_laid_out_ += pile(forest, path).count;
}

// Counts 0 when the current scene has no forest.
int64_t SoakRun::sticks_left() {
    Node* forest = _scene_part(kForest);
    if (!forest) return 0;
    int64_t left = 0;
    for (std::string_view path : kPiles) left += pile(*forest, path).count;
    return left;
}

void SoakRun::_play_in_forest(Node& forest) {
    // A node other than the remembered one is a fresh forest; its piles are counted before this
    // second's taps can change them.
    if (forest_seen_.get() != &forest) _enter_forest(forest);
    const bool chopping =
        forest.get_node_as<ButtonBar>(std::string(kChopBar.substr(kForest.size() + 1)))->run_in_progress();
    bool piles_empty = true;
    for (std::string_view path : kPiles) piles_empty = piles_empty && pile(forest, path).count == 0;
    if (piles_empty && !chopping) {
        // The map's forest card lays out a fresh forest; the village is closed on a new slot.
        _tap("TopBar/Mapa");
        // No frame runs between these two taps, so the card must be visible as soon as the map
        // button has been released.
        _tap("MapMenu/Places/Forest/Button");
        return;
    }
    if (!chopping) _tap(std::string(kChopBar) + "/Button");
    for (std::string_view path : kPiles) {
        // The auto-click only empties a pile whose first piece was taken by hand.
        if (const GrabItem& sticks = pile(forest, path); sticks.count == sticks.rand_value()) _tap(path);
    }
}

void SoakRun::play_second() {
    if (Node* forest = _scene_part(kForest)) _play_in_forest(*forest);
    // The taps come before the frames, so their effects get the whole second; 3600 calls run
    // 216000 frames.
    for (int64_t frame = 0; frame < kFramesPerSecond; ++frame) tree().step(ScriptExecutor::kFrameSeconds);
    ++seconds_;
    console_lines_ += console_.lines().size();
    console_.clear();
}

}  // namespace orvik
