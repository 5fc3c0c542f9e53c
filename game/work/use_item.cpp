/*
 * Runs one work action: a run on a button bar uses up an item and energy and gives another item.
 * _ready finds the parts, and inicjalizuj fetches the records and sets up the panels; without both
 * the used and the received record, frames and finished runs do nothing. Each frame then rereads
 * the records and brings the labels, durability bar, energy cost, bar and reason line into step
 * with them. A finished run is booked by finish_work before the signal, the analytics event, the
 * stage and the sequencer hear of it. Of the two bars only active_bar_ is driven, and inicjalizuj
 * chooses it.
 */
#include "game/work/use_item.hpp"

#include "engine/audio_player.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "engine/variant.hpp"
#include "game/analytics/analytics.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/widgets/amount_text_rules.hpp"
#include "game/widgets/helper.hpp"
#include "game/widgets/number_text.hpp"
#include "game/work/button_bar.hpp"
#include "game/work/need_color.hpp"
#include "game/work/stage_completion.hpp"

namespace orvik {

namespace {

// What the used item's label shows.
enum UseLabelForm { kUseCountOnly, kOwnedOnly, kOwnedOfNeeded };

}  // namespace

UseItem::UseItem(std::string name) : Node2D(std::move(name)) {}

void UseItem::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    // enable and manager_etapow have setters because a change must reach the bar or look up the
    // node again. Settings that inicjalizuj copies into the parts, such as text_use and the
    // sounds, show a later change only when it runs again.
    registry.add<UseItem>("UseItem", "Node2D")
        .setting("enable", &UseItem::enable, &UseItem::set_enable)
        .setting("inicjalizuj_automatycznie", &UseItem::inicjalizuj_automatycznie)
        .setting("ikona_otrzymania", Kind::Image, &UseItem::ikona_otrzymania)
        .setting("ukoncz_etap", &UseItem::ukoncz_etap)
        .setting("get_id", &UseItem::get_id)
        .setting("use_id", &UseItem::use_id)
        .setting("otrz_z_poziom_narzedzi", &UseItem::otrz_z_poziom_narzedzi)
        .setting("use_count", &UseItem::use_count)
        .setting("hide_inventory_count", &UseItem::hide_inventory_count)
        .setting("received_count", &UseItem::received_count)
        .setting("max_progress", &UseItem::max_progress)
        .setting("text_use", &UseItem::text_use)
        .setting("ukryj_ilosc_otrzymania", &UseItem::ukryj_ilosc_otrzymania)
        .setting("ukryj_ikone_otrzymania", &UseItem::ukryj_ikone_otrzymania)
        .setting("hide_get_up_frame", &UseItem::hide_get_up_frame)
        .setting("hide_use_up_frame", &UseItem::hide_use_up_frame)
        .setting("use_sound", Kind::Sound, &UseItem::use_sound)
        .setting("finish_sound", Kind::Sound, &UseItem::finish_sound)
        .setting("destroy_item_sound", Kind::Sound, &UseItem::destroy_item_sound)
        .setting("manager_etapow", Kind::NodePath, &UseItem::manager_etapow, &UseItem::set_manager_etapow)
        .setting("fb_event", &UseItem::fb_event)
        .setting("event_type", SettingType::enumeration(event_type_names()), &UseItem::event_type)
        .setting("reason_position", &UseItem::reason_position)
        .method("inicjalizuj", &UseItem::inicjalizuj)
        .method("force_stop", &UseItem::force_stop)
        .method("_on_ActionBar_finish", &UseItem::_on_ActionBar_finish)
        .signal("ukonczone", &UseItem::ukonczone);
}

// Built afresh for each use, so that the labels, the availability check and the booking of a run
// all follow the current settings.
WorkTerms UseItem::terms() const {
    return {.use_count = use_count,
            .received_count = received_count,
            .received_by_tool_level = otrz_z_poziom_narzedzi,
            .length = max_progress};
}

std::optional<int64_t> UseItem::shown_amount(std::string_view name) const {
    // The amounts answer to a prefix followed by an item id. The received one is withheld when
    // otrz_z_poziom_narzedzi is set, since received_count then need not be what a run gives.
    if (names_amount(name, need_amount_prefix, use_id)) return use_count;
    if (names_amount(name, get_amount_prefix, get_id) && !otrz_z_poziom_narzedzi) return received_count;
    return std::nullopt;
}

std::vector<std::string> UseItem::amount_names() const {
    std::vector<std::string> names;
    // Both candidate names are tested with shown_amount, so a name listed here has an amount
    // there. The loop variable is a copy, because elements of an initializer list are const and
    // could not be moved from.
    for (std::string name : {std::string(need_amount_prefix) + use_id, std::string(get_amount_prefix) + get_id}) {
        if (shown_amount(name)) names.push_back(std::move(name));
    }
    return names;
}

void UseItem::set_enable(bool enable) {
    // Remembered even while there is no bar; _apply_availability combines it with the state of the
    // work on each frame.
    enable_ = enable;
    if (active_bar_) active_bar_->set_enable(enable);
}

void UseItem::set_manager_etapow(std::string path) {
    manager_etapow_ = std::move(path);
    // A path set before the node is ready is only stored, and _ready resolves it.
    if (is_ready()) _resolve_manager_etapow();
}

void UseItem::force_stop() {
    if (active_bar_) active_bar_->force_stop();
}

UseItem::ItemPanel UseItem::_find_panel(const char* name) {
    ItemPanel panel;
    // The panel and each of its parts are optional, so code using them tests the pointer first.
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
    energy_cost_ = find_part<Node2D>(*this, "EnergyCost");
    energy_cost_label_ = find_part<Label>(*this, "EnergyCost/Label");
    Label* reason = find_part<Label>(*this, "Reason");
    // The position must be set before attach, which records where the label stands as the place of
    // its first line.
    if (reason) reason->set_position(reason_position);
    reason_.attach(reason);
    use_player_ = find_part<AudioPlayer>(*this, "UseSound");
    finish_player_ = find_part<AudioPlayer>(*this, "FinishSound");
    destroy_player_ = find_part<AudioPlayer>(*this, "DestroyItemSound");
}

void UseItem::_resolve_manager_etapow() {
    // Cleared first, so a path that is empty or leads nowhere does not leave the previous
    // sequencer in use.
    manager_etapow_ref_.reset();
    if (manager_etapow_.empty()) return;
    Node* target = get_node(manager_etapow_);
    if (!target) {
        log::node_line(*this, "manager_etapow: no node at \"" + manager_etapow_ + "\"");
        return;
    }
    // A node of another type is logged but still referenced; advance_sequencer then passes over
    // it.
    if (!dynamic_cast<StageSequencer*>(target)) {
        log::node_line(*this, "manager_etapow: \"" + manager_etapow_ + "\" is not a stage sequencer");
    }
    manager_etapow_ref_ = target->ref();
}

void UseItem::_ready() {
    _find_parts();
    // Until inicjalizuj chooses, the long bar takes the calls to set_enable and force_stop.
    active_bar_ = bar_long_;
    // The designer's positions are saved before inicjalizuj moves anything, so that a later call
    // can return to them.
    if (use_.root) use_designer_x_ = use_.root->position().x;
    if (energy_cost_) energy_cost_designer_position_ = energy_cost_->position();
    _resolve_manager_etapow();
    if (inicjalizuj_automatycznie) inicjalizuj();
}

void UseItem::_show_panel_frame(const ItemPanel& panel, bool shown) {
    if (panel.frame) panel.frame->set_visible(shown);
    if (panel.label) panel.label->set_visible(shown);
}

void UseItem::inicjalizuj() {
    get_handle_ = fetch_item_handle(*this, get_id);
    use_handle_ = fetch_item_handle(*this, use_id);
    energy_handle_ = fetch_item_handle(*this, item_ids::energy);
    tool_points_handle_ = fetch_item_handle(*this, item_ids::tool_points);
    upgrade_handle_ = fetch_item_handle(*this, item_ids::tool_upgrade);
    ItemData* get = get_handle_.get();
    ItemData* use = use_handle_.get();
    // Only these two records are required. The energy and tool points records may be absent and
    // are then handed on as null.
    if (!get || !use) {
        zainicjalizowane_ = false;
        return;
    }

    // The short bar goes with a hidden received amount, the long one with a shown amount. Calling
    // inicjalizuj again after the setting changes swaps them.
    ButtonBar* shown = ukryj_ilosc_otrzymania ? bar_short_ : bar_long_;
    ButtonBar* hidden = ukryj_ilosc_otrzymania ? bar_long_ : bar_short_;
    if (hidden) {
        // A run left on the bar that goes out of sight must not finish unseen.
        if (hidden->run_in_progress()) hidden->force_stop();
        hidden->hide();
    }
    if (shown) shown->show();
    active_bar_ = shown;
    // Only x changes: a panel designed at x = -120 moves to 0 and returns to -120 when the amount
    // is shown again.
    if (use_.root) use_.root->set_position({ukryj_ilosc_otrzymania ? 0.0 : use_designer_x_, use_.root->position().y});
    // The used item takes the middle when the received part is hidden; the cost takes that part's place.
    if (energy_cost_) {
        energy_cost_->set_position(ukryj_ilosc_otrzymania && get_.root ? get_.root->position()
                                                                       : energy_cost_designer_position_);
    }

    if (active_bar_) {
        active_bar_->max_time = max_progress;
        active_bar_->set_text(text_use);
        active_bar_->set_use_sound(use_sound);
        active_bar_->set_finish_sound(finish_sound);
    }
    _show_panel_frame(get_, !hide_get_up_frame);
    _show_panel_frame(use_, !hide_use_up_frame);
    if (get_.image) get_.image->set_texture(get->texture);
    if (use_.image) use_.image->set_texture(use->texture);

    // Comes before the durability bar is drawn, so the bar shows the record as ready_tool leaves
    // it.
    ready_tool(*use, _upgrade_level());
    _refresh_durability_bar();
    if (durability_bar_) durability_bar_->set_visible(wears_out(*use));

    if (ukryj_ikone_otrzymania && get_.root) get_.root->hide();
    // Must follow the record's own texture above, which it replaces.
    if (!ikona_otrzymania.empty() && get_.image) get_.image->set_texture(ikona_otrzymania);
    // An empty sound setting leaves the player the stream it already has.
    if (!use_sound.empty() && use_player_) use_player_->stream = use_sound;
    if (!finish_sound.empty() && finish_player_) finish_player_->stream = finish_sound;
    if (!destroy_item_sound.empty() && destroy_player_) destroy_player_->stream = destroy_item_sound;
    zainicjalizowane_ = true;
}

void UseItem::_process(double /*delta*/) {
    // The steps below dereference use_handle_ without a test of their own and rely on this one.
    if (!zainicjalizowane_ || !use_handle_ || !get_handle_) return;
    // Hiding the received icon lasts: a part that came back on the next frame would only flicker.
    if (get_.root) get_.root->set_visible(!ukryj_ilosc_otrzymania && !ukryj_ikone_otrzymania);
    _refresh_labels(wears_out(*use_handle_));
    _refresh_durability_bar();
    _apply_availability();
}

void UseItem::_refresh_labels(bool durable) {
    const int64_t received = received_amount(terms(), _upgrade_level());
    if (get_.label && shown_received_.changed(received)) {
        std::string text = "+ ";
        append_number(text, received);
        get_.label->set_text(std::move(text));
    }

    const int64_t owned = use_handle_->count();
    // With use_count 2, a hidden inventory count gives "2", a tool held 3 times gives "3", and a
    // material held 5 times gives "5 / 2".
    const UseLabelForm form = hide_inventory_count ? kUseCountOnly : durable ? kOwnedOnly : kOwnedOfNeeded;
    // The form is compared too, so switching hide_inventory_count rewrites the text even when the
    // numbers stay the same.
    if (!use_.label || !shown_use_.changed(form, owned, int64_t{use_count})) return;
    std::string text;
    if (form == kUseCountOnly) {
        append_number(text, use_count);
    } else {
        append_number(text, owned, NumberCap::at_99);
        if (form == kOwnedOfNeeded) {
            text += " / ";
            append_number(text, use_count);
        }
    }
    use_.label->set_text(std::move(text));
}

void UseItem::_refresh_durability_bar() {
    const ItemData* use = use_handle_.get();
    if (!use) return;
    const int64_t durability = use->durability;
    if (durability_fill_) durability_fill_->set_visible(durability > 0);
    // At 0 the fill is hidden and needs no scale, so the last positive durability stays the
    // remembered one.
    if (durability <= 0 || !shown_durability_.changed(durability)) return;
    if (!durability_fill_) return;
    durability_fill_->show();
    if (Helper* helper = Helper::of(*this)) {
        // The full length stands for the maximum at the current upgrade level, not for a fixed
        // number.
        const double max = use->upgraded_max_durability(_upgrade_level());
        helper->status_bar_scale(*durability_fill_, static_cast<double>(durability), max, true);
    }
}

void UseItem::_apply_availability() {
    const WorkAvailability availability = work_availability(terms(), *use_handle_, energy_handle_.get());
    // The marker follows energy alone, so it can be lit while the reason line names a missing
    // item, which work_hindrance puts first.
    if (energy_marker_) energy_marker_->set_visible(!availability.energy_enough);
    _refresh_energy_cost(availability.energy_enough);
    if (active_bar_) active_bar_->set_enable(availability.available() && enable_);
    // While the action is switched off the line gives owner_hindrance_ instead of the work's own
    // hindrance, even if the work itself could start.
    reason_.show(*this, enable_ ? work_hindrance(terms(), *use_handle_, energy_handle_.get()) : owner_hindrance_);
}

void UseItem::_refresh_energy_cost(bool energy_enough) {
    const int64_t cost = energy_taken(terms());
    // A run of no length costs nothing, and says nothing about energy.
    if (energy_cost_) energy_cost_->set_visible(cost > 0);
    if (!energy_cost_label_) return;
    // The colour is set on every frame, because energy can run short or come back while the cost
    // stays the same.
    energy_cost_label_->set_font_color(need_color(energy_enough));
    if (shown_energy_cost_.changed(cost)) energy_cost_label_->set_text(number_text(cost));
}

void UseItem::_on_ActionBar_finish() {
    ItemData* use = use_handle_.get();
    ItemData* get = get_handle_.get();
    if (!zainicjalizowane_ || !use || !get) return;
    // The upgrade level is passed in here, and the amount given comes back for the analytics
    // event.
    const int64_t received = finish_work(terms(), {.used = *use,
                                                   .received = *get,
                                                   .energy = energy_handle_.get(),
                                                   .tool_points = tool_points_handle_.get(),
                                                   .upgrade_level = _upgrade_level()});
    // Redrawn at once, so listeners to the signal find the bar already showing the durability
    // after this run.
    _refresh_durability_bar();

    ukonczone.emit();

    // Without an fb_event name no event is sent.
    if (Analytics* analytics = Analytics::of(*this); analytics && !fb_event.empty()) {
        Dictionary params;
        params.set("count", received);
        analytics->send_event(event_type, fb_event, Variant::new_dictionary(std::move(params)));
    }
    // Stage and sequencer come last, when the run is booked and announced. They are independent: a
    // resolved manager_etapow advances even with ukoncz_etap off.
    complete_stage_of(*this, ukoncz_etap);
    advance_sequencer(manager_etapow_ref_.get());
}

}  // namespace orvik
