#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/signal.hpp"
#include "engine/texture_button.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class AudioPlayer;
class ClassRegistry;
class ItemCounter;
class ItemData;
class Label;
class Node2D;
class Sprite;

// A heap of pieces of one item lying in a play scene: each tap moves one piece into the
// player's stock; on the frame after its last piece the heap hides and emits `ukonczone`. A
// random heap (max_count above 0) draws its size, and once its first piece has been taken by
// hand the auto-click empties it. A heap with a `save_id` is kept in the slot (temp data
// "GrabItem"): a visit finds it as the last one left it, and only a heap emptied on an earlier
// visit has grown back, with a new size.
// Parts: the item's image `Image`, the pieces left on `Counter`, the owned count on
// `Posiadane/Label` and the sound player `GrabSound`.
class GrabItem : public TextureButton {
public:
    GrabItem();
    std::string_view class_name() const override { return "GrabItem"; }
    static void register_class(ClassRegistry& registry);
    // The temp-data type a pile's heap is kept under, by its save_id.
    static constexpr std::string_view temp_type = "GrabItem";

    Signal<> uzyte;      // after each pick
    Signal<> ukonczone;  // when the emptied pile hides

    // Designer settings.
    bool inicjalizuj_automatycznie = true;
    std::string id;
    int64_t count = 1;  // pieces left in the pile
    int64_t max_count = 0;
    bool rand_disabled = false;
    std::string grab_sound;
    std::string save_id;  // empty: the heap starts afresh on every visit
    // Above 0: an emptied heap grows back after this many seconds where it lies, and stays in
    // sight meanwhile; 0: it hides, and grows back only on the next visit.
    double regrow_seconds = 0.0;

    int64_t count_to_reset() const { return count_to_reset_; }
    int64_t rand_value() const { return rand_value_; }
    bool zainicjalizowane() const { return zainicjalizowane_; }
    ItemData* item_data_handle() const { return item_data_handle_.get(); }

    // Once per pile: fetches the record, draws a random size, starts the auto-click.
    void inicjalizuj();
    // Refills the pile to its count at initialisation (not a new draw) and shows it.
    void restart();
    // The player's tap.
    void _on_GrabWrench_pressed() { _pick(true); }

    // Tests: the size draw seeds the generator with this instead of the clock.
    void set_fixed_seed(uint64_t seed) { fixed_seed_ = seed; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _pick(bool by_hand);
    void _on_auto_click(double pace);
    int64_t _draw_size();
    // The size this visit starts from: a heap kept from the last visit, else a fresh one.
    void _start_size();
    bool _restore_size();
    void _store_size() const;
    void _start_auto_click();
    void _on_emptied();
    void _count_down_regrowth(double delta);
    void _show_regrowing(bool regrowing);

    int64_t count_to_reset_ = 0;
    int64_t rand_value_ = 0;
    bool zainicjalizowane_ = false;
    // The first frame on which an emptied pile may hide.
    uint64_t hides_from_frame_ = 0;
    double regrow_left_ = 0.0;  // seconds until an emptied heap grows back in place
    NodeRef<ItemData> item_data_handle_;
    NodeRef<ItemData> autoklik_;
    NodeRef<ItemData> autoklik_switch_;

    NodeRef<Sprite> image_;
    NodeRef<ItemCounter> counter_;
    NodeRef<Label> owned_label_;
    NodeRef<AudioPlayer> sound_;
    NodeRef<Node2D> regrow_;
    NodeRef<Label> regrow_label_;
    LastShown<int64_t> shown_owned_;
    LastShown<int64_t, std::string> shown_regrow_;  // whole seconds left, the locale

    Random rng_;
    std::optional<uint64_t> fixed_seed_;
};

}  // namespace orvik
