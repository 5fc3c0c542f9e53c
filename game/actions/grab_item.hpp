#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/random.hpp"
#include "engine/node.hpp"
#include "engine/signal.hpp"
#include "engine/texture_button.hpp"

namespace orvik {

class AudioPlayer;
class ItemCounter;
class ItemData;
class Label;
class Sprite;

// A heap of pieces of one item lying in a play scene: each tap moves one piece into the
// player's stock; the emptied heap hides and emits `ukonczone`. A random heap (max_count above
// 0) draws its size, and once its first piece has been taken by hand the auto-click empties it.
// Parts: the item's image `Image`, the pieces left on `Counter`, the owned count on
// `Posiadane/Label` and the sound player `GrabSound`.
class GrabItem : public TextureButton {
public:
    GrabItem();
    std::string_view class_name() const override { return "GrabItem"; }

    // One auto-pick timer per auto-click level 1 to 5.
    static constexpr std::array<double, 5> auto_click_intervals{0.5, 0.4, 0.3, 0.2, 0.1};

    Signal<> uzyte;       // after each pick
    Signal<> ukonczone;   // when the emptied pile hides

    bool inicjalizuj_automatycznie() const { return inicjalizuj_automatycznie_; }
    void set_inicjalizuj_automatycznie(bool on) { inicjalizuj_automatycznie_ = on; }
    const std::string& id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }
    // Pieces left in the pile.
    int64_t count() const { return count_; }
    void set_count(int64_t count) { count_ = count; }
    int64_t max_count() const { return max_count_; }
    void set_max_count(int64_t max_count) { max_count_ = max_count; }
    bool rand_disabled() const { return rand_disabled_; }
    void set_rand_disabled(bool on) { rand_disabled_ = on; }
    const std::string& grab_sound() const { return grab_sound_; }
    void set_grab_sound(std::string path) { grab_sound_ = std::move(path); }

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
    void _on_auto_click(int64_t level);
    int64_t _draw_size();
    void _start_auto_click();

    bool inicjalizuj_automatycznie_ = true;
    std::string id_;
    int64_t count_ = 1;
    int64_t max_count_ = 0;
    bool rand_disabled_ = false;
    std::string grab_sound_;

    int64_t count_to_reset_ = 0;
    int64_t rand_value_ = 0;
    bool zainicjalizowane_ = false;
    NodeRef<ItemData> item_data_handle_;
    NodeRef<ItemData> autoklik_;
    NodeRef<ItemData> autoklik_switch_;

    NodeRef<Sprite> image_;
    NodeRef<ItemCounter> counter_;
    NodeRef<Label> owned_label_;
    NodeRef<AudioPlayer> sound_;
    // The numbers the labels show now, so a frame without a change writes no text.
    std::optional<int64_t> shown_owned_;

    Random rng_;
    std::optional<uint64_t> fixed_seed_;
};

}  // namespace orvik
