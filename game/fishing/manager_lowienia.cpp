/*
 * Opens the fishing overlay on a cast and mirrors the current fish on screen. A roll picks the
 * fish, start_run_with_roll prepares the parts and starts it, and from then on the fish keeps its
 * own time and result. _process only reads that state each frame, to update the labels and circles
 * and to play the catch sound. Control goes the other way in two places: a power-up button spends
 * an item and sets the fish's flag, and exit() stops the fish. The fish stays current after its
 * run has ended, so the result remains visible until the overlay closes.
 */
#include "game/fishing/manager_lowienia.hpp"

#include <cmath>
#include <numbers>

#include "engine/base_button.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/variant.hpp"
#include "game/state/item_handle.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

namespace {

// The translation keys of the status line.
constexpr const char* caught_key = "KEY_ZLAPANA";
constexpr const char* escaped_key = "KEY_UCIEKLA";
constexpr const char* instruction_key = "KEY_RYBA_INSTRUKCJA";

// A run's start clears both flags and its end sets one, so the instruction shows for as long as
// the result is open.
const char* status_key(const LowienieRyb& fish) {
    if (fish.zlapana()) return caught_key;
    if (fish.uciekla()) return escaped_key;
    return instruction_key;
}

}  // namespace

ManagerLowienia::ManagerLowienia() : Node2D("ManagerLowienia") {}

void ManagerLowienia::register_class(ClassRegistry& registry) {
    registry.add<ManagerLowienia>("ManagerLowienia", "Node2D")
        .setting("poziom1", &ManagerLowienia::poziom1, &ManagerLowienia::_resolve_fish)
        .setting("catch_sound", SettingType::Kind::Sound, &ManagerLowienia::catch_sound)
        .method("_on_Wedka1_ukonczone", &ManagerLowienia::_on_Wedka1_ukonczone)
        .method("_on_Zamknij_pressed", &ManagerLowienia::_on_Zamknij_pressed)
        .method("_on_Power1_pressed", &ManagerLowienia::_on_Power1_pressed)
        .method("_on_Power2_pressed", &ManagerLowienia::_on_Power2_pressed)
        .method("_on_Power3_pressed", &ManagerLowienia::_on_Power3_pressed)
        .method("_on_Power4_pressed", &ManagerLowienia::_on_Power4_pressed)
        .method("start", &ManagerLowienia::start)
        .method("exit", &ManagerLowienia::exit);
}

void ManagerLowienia::_ready() {
    countdown_label_ = find_part<Label>(*this, "Label");
    status_label_ = find_part<Label>(*this, "Label2");
    green_circle_ = find_part<CanvasItem>(*this, "ZieloneKolo");
    red_circle_ = find_part<CanvasItem>(*this, "CzerwoneKolo");
    spiral_ = find_part<Node2D>(*this, "EfektSpiralny");
    catch_player_.attach(*this, "CatchSound", catch_sound);
    static constexpr const char* power_button_names[power_up_count] = {"Power1", "Power2", "Power3", "Power4"};
    for (size_t i = 0; i < power_up_count; ++i) {
        power_buttons_[i] = find_part<BaseButton>(*this, power_button_names[i]);
        power_up_items_[i] = fetch_item_handle(*this, item_ids::fishing_power_ups[i]);
    }
    _resolve_fish();
}

void ManagerLowienia::_resolve_fish() {
    poziom1.resolve_quietly(*this);
    // Only the list is rebuilt; `aktualna_ryba_` is a separate reference, so a run in progress
    // keeps its fish when the paths change.
    fish_.clear();
    for (size_t i = 0; i < poziom1.paths().size(); ++i) {
        auto* fish = dynamic_cast<LowienieRyb*>(poziom1.nodes()[i].get());
        if (!fish) log::node_line(*this, "poziom1: no fish (LowienieRyb) at \"" + poziom1.paths()[i] + "\"");
        // A path without a fish still takes up a place, because the position in the list is the
        // fish's rarity. Skipping it would shift the later fish onto the wrong rolls and
        // power-ups.
        fish_.push_back(fish ? fish->ref<LowienieRyb>() : NodeRef<LowienieRyb>());
    }
    // A wrong count is only logged; a roll that lands past the end of the list is turned away in
    // start_run_with_roll.
    if (fish_.size() != fishing_fish_count) {
        log::node_line(*this, "poziom1 names " + number_text(static_cast<int64_t>(fish_.size())) + " fish, not " +
                                  number_text(static_cast<int64_t>(fishing_fish_count)));
    }
}

void ManagerLowienia::start() {
    show();
    if (countdown_label_) countdown_label_->show();
}

void ManagerLowienia::exit() {
    hide();
    if (countdown_label_) countdown_label_->hide();
    if (LowienieRyb* fish = aktualna_ryba_.get()) {
        // This stops the fish directly, without its end-of-run step, so even a fish inside the net
        // gives no item.
        fish->stop();
        fish->hide();
    }
    // With no current fish, _process shows nothing more and the power-up buttons have no effect.
    aktualna_ryba_.reset();
}

void ManagerLowienia::_on_Wedka1_ukonczone() {
    rng_.randomize(*this);
    start_run_with_roll(rng_.randi_range(fishing_roll_min, fishing_roll_max));
}

void ManagerLowienia::start_run_with_roll(int64_t roll) {
    const size_t index = fish_for_roll(roll);
    // Null stands for both a short list and a fish that cannot be reached, so one check below
    // covers them.
    LowienieRyb* fish = index < fish_.size() ? fish_[index].get() : nullptr;
    // The rod has been paid for already; an overlay without a fish would only be an empty screen.
    if (!fish || !fish->has_picture()) {
        log::node_line(*this,
                       "no fish " + number_text(static_cast<int64_t>(index)) + " to catch, the overlay stays closed");
        return;
    }
    start();
    if (spiral_) spiral_->hide();
    for (BaseButton* button : power_buttons_) {
        if (button) button->hide();
    }
    // Fish 0 has no power-up. A roll of 85 draws fish 3, whose button is at index 2, `Power3`.
    if (index > 0 && power_buttons_[index - 1]) power_buttons_[index - 1]->show();
    aktualna_ryba_ = fish->ref<LowienieRyb>();
    // A fish drawn again still reads as caught from its last run until its start() below. Both are
    // reset within this call, so no frame in between can play the sound for the old catch.
    catch_sounded_ = false;
    fish->show();
    fish->start();
}

// Which power-up suits the fish is settled by the button that start_run_with_roll leaves visible;
// the index here only selects the item to spend.
void ManagerLowienia::_use_power_up(size_t index) {
    ItemData* item = power_up_items_[index].get();
    LowienieRyb* fish = aktualna_ryba_.get();
    // A power-up helps only a fish still on the line, and only once a run.
    if (!item || item->count() < 1 || !fish || !fish->running() || fish->aktywny_power) return;
    // The item is taken only after every check has passed, so a refused press costs nothing.
    item->remove(1);
    fish->aktywny_power = true;
    if (spiral_) spiral_->show();
}

void ManagerLowienia::_process(double /*delta*/) {
    _turn_spiral();
    const LowienieRyb* fish = aktualna_ryba_.get();
    if (!fish) return;
    _show_run(*fish);
    // The caught flag stays set after the run, so `catch_sounded_` is what limits the sound to one
    // frame.
    if (fish->zlapana() && !catch_sounded_) {
        catch_sounded_ = true;
        catch_player_.play(*this);
    }
}

void ManagerLowienia::_show_run(const LowienieRyb& fish) {
    // Only the whole part is shown, so 4.7 reads as 4, and the text is set only when that number
    // changes.
    const int64_t countdown = truncate_to_int(fish.czas());
    if (countdown_label_ && shown_countdown_.changed(countdown)) countdown_label_->set_text(number_text(countdown));
    const char* status = status_key(fish);
    if (status_label_ && shown_status_.changed(status)) status_label_->set_text(status);
    if (green_circle_) green_circle_->set_visible(fish.w_srodku());
    if (red_circle_) red_circle_->set_visible(!fish.w_srodku());
}

void ManagerLowienia::_turn_spiral() {
    // A spiral out of sight need not turn, and turning it would only ask for redraws.
    if (!spiral_ || !spiral_->is_visible_in_tree()) return;
    // The remainder keeps the angle within one full turn: 6.25 + 0.1 wraps to about 0.067 instead
    // of growing for as long as the spiral is shown.
    spiral_->set_rotation(std::fmod(spiral_->rotation() + spiral_turn, 2.0 * std::numbers::pi));
}

}  // namespace orvik
