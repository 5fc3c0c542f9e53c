/*
 * Moves pieces from a pile into the player's item record, one for each tap or auto-click.
 * inicjalizuj must run first, from _ready or from a caller once the node is in the tree: it finds
 * the record, fixes the size and, for a random pile, starts the auto-click timers. Taps and timers
 * both end in _pick, which changes the counts, while _process brings the labels up to date and
 * hides the emptied pile. Without an item record the pile stays inert.
 */
#include "game/actions/grab_item.hpp"

#include "engine/audio_player.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/actions/scene_part.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/manager.hpp"
#include "game/widgets/item_counter.hpp"
#include "game/state/item_ids.hpp"

namespace orvik {

namespace {

NodeRef<ItemData> record_ref(const ItemDataContainer* store, std::string_view id, const Node& asking) {
    ItemData* record = store ? store->get_item_data(id) : nullptr;
    if (!record) {
        log::line("GrabItem: no item record \"" + std::string(id) + "\" for " + asking.path());
        return {};
    }
    return record->ref<ItemData>();
}

}  // namespace

GrabItem::GrabItem() : TextureButton("GrabItem") {}

void GrabItem::_ready() {
    if (auto* image = find_part<Sprite>(*this, "Image")) image_ = image->ref<Sprite>();
    if (auto* counter = find_part<ItemCounter>(*this, "Counter")) counter_ = counter->ref<ItemCounter>();
    if (auto* owned = find_part<Label>(*this, "Posiadane/Label")) owned_label_ = owned->ref<Label>();
    if (auto* sound = find_part<AudioPlayer>(*this, "GrabSound")) sound_ = sound->ref<AudioPlayer>();
    pressed.connect(*this, [this] { _on_GrabWrench_pressed(); });
    if (inicjalizuj_automatycznie_) inicjalizuj();
}

void GrabItem::inicjalizuj() {
    if (zainicjalizowane_) return;
    if (!is_inside_tree()) {
        log::line("GrabItem: " + name() + " cannot be initialised outside the game");
        return;
    }
    // Saved before the draw replaces count_: with count 5 and a draw of 7 the pile starts at 7,
    // and restart sets it to 5.
    count_to_reset_ = count_;
    const ItemDataContainer* store = ItemDataContainer::of(*this);
    item_data_handle_ = record_ref(store, id_, *this);
    if (max_count_ > 0) {
        rand_value_ = rand_disabled_ ? max_count_ : _draw_size();
        count_ = rand_value_;
    }
    if (ItemData* record = item_data_handle_.get(); record && image_) image_->set_texture(record->texture);
    if (!grab_sound_.empty() && sound_) sound_->stream = grab_sound_;
    // Set even when the record was not found, so a later call does not look for it again.
    zainicjalizowane_ = true;
    // Only a random pile is ever picked by the auto-click, so the others need no timers.
    if (rand_value_ > 0) {
        autoklik_ = record_ref(store, item_ids::auto_click, *this);
        autoklik_switch_ = record_ref(store, item_ids::auto_click_switch, *this);
        _start_auto_click();
    }
}

int64_t GrabItem::_draw_size() {
    if (fixed_seed_) {
        rng_.seed(*fixed_seed_);
    } else {
        rng_.randomize();
    }
    // The integer part of a real draw: max_count itself only comes from a draw of exactly it.
    return static_cast<int64_t>(rng_.randf_range(1.0, static_cast<double>(max_count_)));
}

void GrabItem::_start_auto_click() {
    // All five timers run side by side and each picks only while the record's count equals its own
    // level. A change of level therefore takes effect without touching a timer, and level 0 or one
    // above 5 matches none.
    for (size_t i = 0; i < auto_click_intervals.size(); ++i) {
        const auto level = static_cast<int64_t>(i + 1);
        auto& timer = make_child<Timer>("AutoClick" + std::to_string(level));
        timer.set_wait_time(auto_click_intervals[i]);
        timer.timeout.connect(*this, [this, level] { _on_auto_click(level); });
        timer.start();
    }
}

void GrabItem::_on_auto_click(int64_t level) {
    const ItemData* autoklik = autoklik_.get();
    const ItemData* on = autoklik_switch_.get();
    if (autoklik && on && autoklik->count() == level && on->count() != 0) _pick(false);
}

void GrabItem::restart() {
    // Before initialisation there is no count to go back to yet.
    if (zainicjalizowane_) count_ = count_to_reset_;
    show();
}

void GrabItem::_pick(bool by_hand) {
    if (!is_visible_in_tree()) return;
    ItemData* record = item_data_handle_.get();
    // An emptied pile stays visible until the next _process, so the count check stops a further
    // tap from taking it below zero.
    if (!record || count_ <= 0 || !zainicjalizowane_) return;
    // The first piece of a random pile is always taken by hand.
    if (!by_hand && (rand_value_ == 0 || count_ == rand_value_)) return;
    record->set_count(record->count() + 1);
    --count_;
    // Both counts are already changed here, so listeners read the state after the pick.
    uzyte.emit();
    if (sound_ && Manager::sounds_on(*this)) sound_->play();
}

void GrabItem::_process(double /*delta*/) {
    const ItemData* record = item_data_handle_.get();
    if (!zainicjalizowane_ || !record) return;
    if (ItemCounter* counter = counter_.get()) counter->set_count(count_);
    // shown_owned_ starts empty and so differs from any count, which gets the first text written
    // even for 0.
    if (Label* owned = owned_label_.get(); owned && shown_owned_ != record->count()) {
        shown_owned_ = record->count();
        owned->set_text(std::to_string(*shown_owned_));
    }
    // The visibility check makes this happen once per emptying. Hiding comes before the signal, so
    // a listener that calls restart leaves the pile shown.
    if (count_ <= 0 && visible()) {
        hide();
        ukonczone.emit();
    }
}

}  // namespace orvik
