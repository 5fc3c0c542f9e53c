#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_path_list.hpp"
#include "engine/node_ref.hpp"
#include "engine/random.hpp"
#include "game/fishing/fishing_rules.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_ids.hpp"
#include "game/widgets/last_shown.hpp"
#include "game/widgets/part_sound.hpp"

namespace orvik {

class BaseButton;
class CanvasItem;
class ClassRegistry;
class Label;

// The fishing spot's overlay. Each finish of the rod (`ukonczone` of an action named `Wedka1`,
// connected to `_on_Wedka1_ukonczone`) opens it with one of the five fish of `poziom1`, drawn
// by the rule of fish_for_roll, and shows the countdown, the state of the run, whether the fish
// is in the net and the power-up of that fish. A fish of an earlier cast is left as it is: one
// still running finishes its own countdown. Closing ends the run and gives nothing.
// Parts, by name: `Label` (countdown), `Label2` (status), `ZieloneKolo` and `CzerwoneKolo` (the
// net while the fish is in it and while it is not), `EfektSpiralny` (shown while a power-up
// works; turns every frame), the buttons `Power1` … `Power4`, `CatchSound` (plays `catch_sound`
// once when the fish of a run is caught); the scene connects `Zamknij`.
class ManagerLowienia : public Node2D {
public:
    ManagerLowienia();
    std::string_view class_name() const override { return "ManagerLowienia"; }
    static void register_class(ClassRegistry& registry);

    void _on_Wedka1_ukonczone();
    void _on_Zamknij_pressed() { exit(); }
    void _on_Power1_pressed() { _use_power_up(0); }
    void _on_Power2_pressed() { _use_power_up(1); }
    void _on_Power3_pressed() { _use_power_up(2); }
    void _on_Power4_pressed() { _use_power_up(3); }
    // Shows the overlay.
    void start();
    // Hides the overlay and ends the run; a fish not yet caught is not given.
    void exit();

    // A run with the fish that this roll (0 to 100) draws; the rod's finish rolls at random.
    void start_run_with_roll(int64_t roll);

    // Designer settings.
    // The five fish, from the commonest to the rarest; paths given during play are resolved at once.
    NodePathList poziom1;
    std::string catch_sound;  // empty: the stream the component scene gives `CatchSound`

    LowienieRyb* aktualna_ryba() const { return aktualna_ryba_.get(); }

    // How far the spiral turns each frame, in radians.
    static constexpr double spiral_turn = 0.1;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    static constexpr size_t power_up_count = item_ids::fishing_power_ups.size();
    static_assert(power_up_count + 1 == fishing_fish_count, "one power-up for each fish but the commonest");

    void _resolve_fish();
    void _use_power_up(size_t index);
    void _show_run(const LowienieRyb& fish);
    void _turn_spiral();

    std::vector<NodeRef<LowienieRyb>> fish_;
    NodeRef<LowienieRyb> aktualna_ryba_;
    std::array<NodeRef<ItemData>, power_up_count> power_up_items_;
    Random rng_;

    Label* countdown_label_ = nullptr;
    Label* status_label_ = nullptr;
    CanvasItem* green_circle_ = nullptr;
    CanvasItem* red_circle_ = nullptr;
    Node2D* spiral_ = nullptr;
    std::array<BaseButton*, power_up_count> power_buttons_{};
    LastShown<int64_t> shown_countdown_;
    LastShown<const char*> shown_status_;  // the translation key
    PartSound catch_player_;
    bool catch_sounded_ = false;  // for the run of aktualna_ryba_
};

}  // namespace orvik
