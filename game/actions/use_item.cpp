/*
 * Runs a timed use action that trades a used item and energy for received items. inicjalizuj
 * fetches the item records and sets up the panels and bars, and until it succeeds the per-frame
 * work and the finish handler do nothing. After that, _process redraws labels and durability and
 * decides each frame whether the active bar may run. When a bar finishes, _on_ActionBar_finish
 * books the costs and gains straight into the records, and the next frame shows the new counts.
 * Scene parts may be missing, so their pointers are checked before use.
 */
#include "game/actions/use_item.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/audio_player.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/variant.hpp"
#include "game/actions/button_bar.hpp"
#include "game/actions/scene_part.hpp"
#include "game/actions/stage_completion.hpp"
#include "game/services/analytics.hpp"
#include "game/widgets/helper.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"

namespace orvik {

namespace {

// Owned counts from this many on show as "99+".
constexpr int64_t kShownCountLimit = 100;

// With 12 pieces owned and a use count of 3, the label reads "3", "12" or "12 / 3" in this order
// of modes.
enum UseLabelMode { kUseCountOnly, kOwnedOnly, kOwnedOfNeeded };

// An int64_t needs at most 20 characters with its sign, so to_chars fits into the 24. It writes no
// terminating zero, so the end comes from result.ptr.
void append_number(std::string& text, int64_t number) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, result.ptr);
}

void append_owned(std::string& text, int64_t count) {
    if (count >= kShownCountLimit) {
        text += "99+";
    } else {
        append_number(text, count);
    }
}

}  // namespace

UseItem::UseItem(std::string name) : Node2D(std::move(name)) {}

// The level counts from zero, so level 2 with a received count of 3 gives 3 * (2 + 1) = 9. Without
// an upgrade record the plain count is used. The count is widened first so that the product is
// computed in 64 bits.
int64_t UseItem::received_amount() const {
    const ItemData* upgrade = upgrade_handle_.get();
    if (otrz_z_poziom_narzedzi_ && upgrade) return int64_t{received_count_} * (upgrade->count() + 1);
    return received_count_;
}

// The flag is kept because _apply_availability combines it each frame with the energy and item
// checks; the bar gets it here as well, without waiting for the next frame.
void UseItem::set_enable(bool enable) {
    enable_ = enable;
    if (active_bar_) active_bar_->set_enable(enable);
}

// Before _ready the path is only stored, and _ready resolves it.
void UseItem::set_manager_etapow(std::string path) {
    manager_etapow_ = std::move(path);
    if (is_ready()) _resolve_manager_etapow();
}

void UseItem::force_stop() {
    if (active_bar_) active_bar_->force_stop();
}

// When the panel itself is missing, all four pointers stay null, and callers test each one
// separately.
UseItem::ItemPanel UseItem::_find_panel(const char* name) {
    ItemPanel panel;
    panel.root = find_part<Node2D>(*this, name);
    if (!panel.root) return panel;
    panel.frame = find_part<CanvasItem>(*panel.root, "UpFrame");
    panel.label = find_part<Label>(*panel.root, "Label");
    panel.image = find_part<Sprite>(*panel.root, "Image");
    return panel;
}

void UseItem::_find_parts() {
    bar_long_ = find_part<ButtonBar>(*this, "ActionBarLong");
    bar_short_ = find_part<ButtonBar>(*this, "ButtonBarShort");
    use_ = _find_panel("Use");
    get_ = _find_panel("Get");
    durability_bar_ = find_part<CanvasItem>(*this, "Use/DurabilityBar");
    durability_fill_ = find_part<Sprite>(*this, "Use/DurabilityBar/Fill");
    energy_marker_ = find_part<CanvasItem>(*this, "Use/Energy");
    use_player_ = find_part<AudioPlayer>(*this, "UseSound");
    finish_player_ = find_part<AudioPlayer>(*this, "FinishSound");
    destroy_player_ = find_part<AudioPlayer>(*this, "DestroyItemSound");
}

// The old reference is dropped first, so an empty or wrong path leaves none behind. A node of
// another type is logged but still kept as the target.
void UseItem::_resolve_manager_etapow() {
    manager_etapow_ref_.reset();
    if (manager_etapow_.empty()) return;
    Node* target = get_node(manager_etapow_);
    if (!target) {
        log::line("UseItem " + name() + ": manager_etapow: no node at \"" + manager_etapow_ + "\"");
        return;
    }
    if (!dynamic_cast<StageSequencer*>(target)) {
        log::line("UseItem " + name() + ": manager_etapow: \"" + manager_etapow_ + "\" is not a stage sequencer");
    }
    manager_etapow_ref_ = target->ref();
}

void UseItem::_ready() {
    _find_parts();
    // Gives set_enable and force_stop a bar to act on even before inicjalizuj has chosen one.
    active_bar_ = bar_long_;
    // Must be read before inicjalizuj runs, since that may move the panel to x = 0.
    if (use_.root) use_designer_x_ = use_.root->position().x;
    _resolve_manager_etapow();
    if (inicjalizuj_automatycznie_) inicjalizuj();
}

bool UseItem::_has_durability() const {
    // The upgrade bonus only ever raises a positive maximum, so the stored value decides; this
    // keeps the lookup of the upgrade record out of every frame.
    const ItemData* use = use_handle_.get();
    return use && use->max_durability > 0;
}

int64_t UseItem::_full_durability() const {
    const ItemData* use = use_handle_.get();
    return use ? static_cast<int64_t>(use->upgraded_max_durability()) : 0;
}

void UseItem::_show_panel_frame(const ItemPanel& panel, bool shown) {
    if (panel.frame) panel.frame->set_visible(shown);
    if (panel.label) panel.label->set_visible(shown);
}

// Can be called repeatedly: everything is derived again from the settings and records. If the
// received or the used record is missing, it stops before touching the parts and leaves the
// component inactive.
void UseItem::inicjalizuj() {
    get_handle_ = fetch_item_handle(*this, get_id_);
    use_handle_ = fetch_item_handle(*this, use_id_);
    energy_handle_ = fetch_item_handle(*this, item_ids::energy);
    tool_points_handle_ = fetch_item_handle(*this, item_ids::tool_points);
    upgrade_handle_ = fetch_item_handle(*this, item_ids::tool_upgrade);
    ItemData* get = get_handle_.get();
    ItemData* use = use_handle_.get();
    if (!get || !use) {
        zainicjalizowane_ = false;
        return;
    }

    // With the received amount hidden the short bar takes over, and the long one otherwise.
    ButtonBar* shown = ukryj_ilosc_otrzymania_ ? bar_short_ : bar_long_;
    ButtonBar* hidden = ukryj_ilosc_otrzymania_ ? bar_long_ : bar_short_;
    if (hidden) {
        // A run left on the bar that goes out of sight must not finish unseen.
        if (hidden->run_in_progress()) hidden->force_stop();
        hidden->hide();
    }
    if (shown) shown->show();
    active_bar_ = shown;
    // Starts from the remembered x and not the current one, so switching the setting back restores
    // the original place.
    if (use_.root) use_.root->set_position({ukryj_ilosc_otrzymania_ ? 0.0 : use_designer_x_, use_.root->position().y});

    if (active_bar_) {
        active_bar_->set_max_time(max_progress_);
        active_bar_->set_text(text_use_);
        active_bar_->set_use_sound(use_sound_);
        active_bar_->set_finish_sound(finish_sound_);
    }
    _show_panel_frame(get_, !hide_get_up_frame_);
    _show_panel_frame(use_, !hide_use_up_frame_);
    if (get_.image) get_.image->set_texture(get->texture);
    if (use_.image) use_.image->set_texture(use->texture);

    const bool durable = _has_durability();
    if (durable) {
        const int64_t full = _full_durability();
        // With a maximum of 20, a stored 0 becomes 20 if a piece is owned, and a stored 25 is cut
        // to 20. With no piece owned, 0 stays.
        if (use->durability <= 0 && use->count() > 0) use->durability = full;
        if (use->durability > full) use->durability = full;
    }
    _refresh_durability_bar();
    if (durability_bar_) durability_bar_->set_visible(durable);

    if (ukryj_ikone_otrzymania_ && get_.root) get_.root->hide();
    // Comes after the record's texture was set, so a configured icon wins over it.
    if (!ikona_otrzymania_.empty() && get_.image) get_.image->set_texture(ikona_otrzymania_);
    if (!use_sound_.empty() && use_player_) use_player_->stream = use_sound_;
    if (!finish_sound_.empty() && finish_player_) finish_player_->stream = finish_sound_;
    if (!destroy_item_sound_.empty() && destroy_player_) destroy_player_->stream = destroy_item_sound_;

    // The labels are rebuilt on the next frame from the records just read.
    shown_use_ = ShownUse{};
    received_shown_ = false;
    zainicjalizowane_ = true;
}

void UseItem::_process(double /*delta*/) {
    if (!zainicjalizowane_ || !use_handle_ || !get_handle_) return;
    // Hiding the received icon lasts: a part that came back on the next frame would only flicker.
    if (get_.root) get_.root->set_visible(!ukryj_ilosc_otrzymania_ && !ukryj_ikone_otrzymania_);
    const bool durable = _has_durability();
    _refresh_labels(durable);
    _refresh_durability_bar();
    _apply_availability(durable);
}

// Needs a live use_handle_, which _process checks before calling.
void UseItem::_refresh_labels(bool durable) {
    const int64_t received = received_amount();
    if (!received_shown_ || received != shown_received_) {
        received_shown_ = true;
        shown_received_ = received;
        if (get_.label) {
            std::string text = "+ ";
            append_number(text, received);
            get_.label->set_text(std::move(text));
        }
    }

    const ItemData* use = use_handle_.get();
    ShownUse now;
    now.mode = hide_inventory_count_ ? kUseCountOnly : durable ? kOwnedOnly : kOwnedOfNeeded;
    // Capping the compared count means a change from 250 to 300 rebuilds nothing, as both show
    // "99+".
    now.count = std::min(use->count(), kShownCountLimit);
    now.use_count = use_count_;
    if (now == shown_use_) return;
    shown_use_ = now;
    if (!use_.label) return;
    std::string text;
    if (now.mode == kUseCountOnly) {
        append_number(text, use_count_);
    } else {
        append_owned(text, use->count());
        if (now.mode == kOwnedOfNeeded) {
            text += " / ";
            append_number(text, use_count_);
        }
    }
    use_.label->set_text(std::move(text));
}

// The fill's visibility is set on each call, but it is rescaled only when a positive durability
// differs from the last one seen. At zero the fill is just hidden.
void UseItem::_refresh_durability_bar() {
    const ItemData* use = use_handle_.get();
    if (!use) return;
    const int64_t durability = use->durability;
    if (durability_fill_) durability_fill_->set_visible(durability > 0);
    if (durability == prev_durability_ || durability <= 0) return;
    prev_durability_ = durability;
    if (!durability_fill_) return;
    durability_fill_->show();
    if (Helper* helper = Helper::of(*this)) {
        helper->status_bar_scale(*durability_fill_, static_cast<double>(durability), use->upgraded_max_durability(), true);
    }
}

// Like _refresh_labels, relies on _process having checked use_handle_. A missing energy record
// counts as 0 energy.
void UseItem::_apply_availability(bool durable) {
    const ItemData* use = use_handle_.get();
    const ItemData* energy = energy_handle_.get();
    // The threshold is higher than the price: a max_progress_ of 3 requires 6 energy, while a
    // finish takes 4.5.
    const bool energy_enough = (energy ? energy->count() : 0) >= 2 * int64_t{max_progress_};
    // A durable tool needs just one piece, because a run wears it down instead of spending
    // use_count_ pieces.
    const bool items_enough = durable ? use->count() > 0 : use->count() >= use_count_;
    if (energy_marker_) energy_marker_->set_visible(!energy_enough);
    if (active_bar_) active_bar_->set_enable(energy_enough && items_enough && enable_);
}

// Energy and item counts are not checked again here; _apply_availability gates the bar beforehand.
void UseItem::_on_ActionBar_finish() {
    ItemData* use = use_handle_.get();
    ItemData* get = get_handle_.get();
    if (!zainicjalizowane_ || !use || !get) return;
    // Taken before any count changes, so the stock and the analytics event get the same amount.
    const int64_t received = received_amount();

    if (_has_durability()) {
        // With 3 tools and 1 durability left, the run brings it to 0, the count to 2 and the
        // durability back to full. After the last piece it stays at 0.
        use->durability = use->durability - 1;
        if (use->durability <= 0) {
            use->set_count(use->count() - 1);
            // The next piece starts fresh.
            if (use->count() > 0) use->durability = _full_durability();
        }
    } else {
        use->set_count(use->count() - use_count_);
    }
    _refresh_durability_bar();

    if (ItemData* energy = energy_handle_.get()) {
        // Half units of energy are taken whole: 100 - 4.5 leaves 95.
        const double left = static_cast<double>(energy->count()) - 1.5 * max_progress_;
        energy->set_count(static_cast<int64_t>(std::trunc(left)));
    }
    // The count is read only now, after the cost was booked, so the sum also holds if both ids
    // lead to one record.
    get->set_count(get->count() + received);
    if (ItemData* points = tool_points_handle_.get(); points && use->type == ItemData::ITEM_TYPE::tools) {
        points->set_count(points->count() + 1);
    }

    // Listeners run before the stage is completed and the sequencer advanced, and already see the
    // new counts.
    ukonczone.emit();

    if (Analytics* analytics = Analytics::of(*this); analytics && !fb_event_.empty()) {
        Dictionary params;
        params.set("count", received);
        analytics->send_event(event_type_, fb_event_, Variant::new_dictionary(std::move(params)));
    }
    complete_stage_of(*this, ukoncz_etap_);
    advance_sequencer(manager_etapow_ref_.get());
}

}  // namespace orvik
