/*
 * Runs an exchange offer in a scene: at start it looks up the item records and the drawn parts,
 * and each frame it redraws amounts, colors and the refusal line from the current counts. The
 * settings and records are packed by terms() and _records() and handed to the rules of trade,
 * which decide and move the items; a press then turns the outcome into sound, signal, analytics
 * and stage completion. Nothing is refreshed or traded until _ready() has set ready_for_trade_.
 */
#include "game/trade/exchange_item.hpp"

#include <cmath>

#include "engine/audio_player.hpp"
#include "engine/class_registry.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "engine/texture_button.hpp"
#include "game/analytics/analytics.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/state/manager.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/widget_text.hpp"
#include "game/work/need_color.hpp"
#include "game/work/stage_completion.hpp"

namespace orvik {

namespace {

// The open offer's press area around its position, in scene units: a press on or beyond an
// edge closes it. A second cost widens it to the right, where the exchange button moves.
constexpr double kOpenLeft = 60.0;
constexpr double kOpenRight = 60.0;
constexpr double kOpenRightWithSecondCost = 160.0;
constexpr double kOpenTop = 70.0;
constexpr double kOpenBottom = 80.0;
// Where the exchange button stands beside the costs while the offer has a second one.
constexpr Vec2 kButtonBesideSecondCost{70.0, 0.0};

constexpr std::string_view kBoughtKey = "KEY_KUPIONE";

}  // namespace

ExchangeItem::ExchangeItem(std::string name) : Node2D(std::move(name)) {}

void ExchangeItem::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<ExchangeItem>("ExchangeItem", "Node2D")
        .setting("buy_id", &ExchangeItem::buy_id)
        .setting("sell_id", &ExchangeItem::sell_id)
        .setting("sell2_id", &ExchangeItem::sell2_id)
        .setting("ikona_aktywatora", Kind::Image, &ExchangeItem::ikona_aktywatora)
        .setting("ikona_otrzymania", Kind::Image, &ExchangeItem::ikona_otrzymania)
        .setting("otrzymaj_energie", &ExchangeItem::otrzymaj_energie)
        .setting("ukoncz_etap", &ExchangeItem::ukoncz_etap)
        .setting("received_count", &ExchangeItem::received_count)
        .setting("otrz_z_poziom_narzedzi", &ExchangeItem::otrz_z_poziom_narzedzi)
        .setting("cost_count", &ExchangeItem::cost_count)
        .setting("cost2_count", &ExchangeItem::cost2_count)
        .setting("text_use", &ExchangeItem::text_use)
        .setting("text_before_received", &ExchangeItem::text_before_received)
        .setting("text_after_received", &ExchangeItem::text_after_received)
        .setting("text_after_cost", &ExchangeItem::text_after_cost)
        .setting("text2_after_cost", &ExchangeItem::text2_after_cost)
        .setting("ukryj_ilosc_otrzymania", &ExchangeItem::ukryj_ilosc_otrzymania)
        .setting("ukryj_ilosc_potrzeby", &ExchangeItem::ukryj_ilosc_potrzeby)
        .setting("ukryj_obraz_otrzymania", &ExchangeItem::ukryj_obraz_otrzymania)
        .setting("use_sound", Kind::Sound, &ExchangeItem::use_sound)
        .setting("finish_sound", Kind::Sound, &ExchangeItem::finish_sound)
        .setting("items_to_reset_count", &ExchangeItem::items_to_reset_count)
        .setting("fb_event", &ExchangeItem::fb_event)
        .setting("event_type", SettingType::enumeration(event_type_names()), &ExchangeItem::event_type)
        .setting("typ_ceny", SettingType::enumeration(typ_ceny_names()), &ExchangeItem::typ_ceny)
        .method("_on_BuyButton_pressed", &ExchangeItem::_on_BuyButton_pressed)
        .method("_on_Aktywuj_pressed", &ExchangeItem::_on_Aktywuj_pressed)
        .signal("ukonczone", &ExchangeItem::ukonczone);
}

bool ExchangeItem::is_open() const { return body_ && body_->visible(); }

void ExchangeItem::_find_parts() {
    activator_ = find_part<TextureButton>(*this, "Aktywuj");
    body_ = find_part<Node2D>(*this, "Kontener");
    use_player_ = find_part<AudioPlayer>(*this, "Kontener/UseSound");
    finish_player_.attach(*this, "Kontener/FinishSound", finish_sound);
    exchange_button_ = find_part<TextureButton>(*this, "Kontener/ExchangeButton");
    exchange_label_ = find_part<Label>(*this, "Kontener/ExchangeButton/Label");
    reason_.attach(find_part<Label>(*this, "Kontener/ExchangeButton/Reason"));
    received_part_ = find_part<Node2D>(*this, "Kontener/Buy");
    received_image_ = find_part<Sprite>(*this, "Kontener/Buy/Image");
    received_label_ = find_part<Label>(*this, "Kontener/Buy/Label");
    paid_image_ = find_part<Sprite>(*this, "Kontener/Sell/Image");
    cost_.label = find_part<Label>(*this, "Kontener/Sell/Label");
    cost2_.label = find_part<Label>(*this, "Kontener/Sell/Label2");
    paid2_image_ = find_part<Sprite>(*this, "Kontener/Sell/SellImage2");
    // Remembered before _arrange_parts() can move the button, so the offer can put it back when
    // the second cost is not active.
    if (exchange_button_) exchange_button_designer_position_ = exchange_button_->position();
}

std::string ExchangeItem::_settings_fault() const {
    // A negative amount would turn a price into a gift, or an offer into a drain.
    if (cost_count < 0) return "cost_count below 0";
    if (received_count < 0) return "received_count below 0";
    return {};
}

// Each early return leaves ready_for_trade_ false, so _process() and the exchange press do nothing
// for an offer whose received or first paid record is missing or whose settings have a fault. The
// second item is not required: without its record the offer runs on the first cost alone.
void ExchangeItem::_ready() {
    _find_parts();
    buy_handle_ = fetch_item_handle(*this, buy_id);
    sell_handle_ = fetch_item_handle(*this, sell_id);
    // An offer without a second item names none; only a named one that is missing is a fault.
    if (!sell2_id.empty()) sell2_handle_ = fetch_item_handle(*this, sell2_id);
    if (otrzymaj_energie) energy_handle_ = fetch_item_handle(*this, item_ids::energy);
    upgrade_handle_ = fetch_item_handle(*this, item_ids::tool_upgrade);
    reset_handles_.clear();
    for (const std::string& id : items_to_reset_count) reset_handles_.push_back(fetch_item_handle(*this, id));
    const ItemData* received = buy_handle_.get();
    const ItemData* paid = sell_handle_.get();
    if (!received || !paid) return;
    if (const std::string fault = _settings_fault(); !fault.empty()) {
        log::node_line(*this, fault + "; the offer stays closed to trade");
        return;
    }

    // Both the icon and the activator part are needed to collapse. Otherwise the body is left as
    // the scene shows it, since there would be nothing to open it again.
    if (!ikona_aktywatora.empty() && activator_) {
        activator_->set_texture_normal(ikona_aktywatora);
        collapsible_ = true;
        _set_open(false);
    }
    if (!use_sound.empty() && use_player_) use_player_->stream = use_sound;
    if (exchange_label_) exchange_label_->set_text(text_use);
    if (received_image_) received_image_->set_texture(received->texture);
    if (paid_image_) paid_image_->set_texture(paid->texture);
    if (const ItemData* paid2 = sell2_handle_.get(); paid2 && paid2_image_ && _second_cost_active()) {
        paid2_image_->set_texture(paid2->texture);
    }
    if (!ikona_otrzymania.empty() && received_image_) received_image_->set_texture(ikona_otrzymania);
    // Arranged before the first frame, so the built offer already stands as it is drawn.
    _arrange_parts();
    ready_for_trade_ = true;
}

// Runs every frame as well as at start, because cost2_count is a public field and the second cost
// can come or go. The button's position is therefore set in both cases.
void ExchangeItem::_arrange_parts() {
    const bool second = _second_cost_active();
    if (received_part_) received_part_->set_visible(!ukryj_obraz_otrzymania);
    if (received_label_) received_label_->set_visible(!ukryj_ilosc_otrzymania);
    if (cost_.label) cost_.label->set_visible(!ukryj_ilosc_potrzeby);
    if (cost2_.label) cost2_.label->set_visible(second && !ukryj_ilosc_potrzeby);
    if (paid2_image_) paid2_image_->set_visible(second);
    if (exchange_button_)
        exchange_button_->set_position(second ? kButtonBesideSecondCost : exchange_button_designer_position_);
}

std::vector<const Node*> ExchangeItem::never_shown() const {
    if (_second_cost_active()) return {};
    std::vector<const Node*> parts;
    if (cost2_.label) parts.push_back(cost2_.label);
    if (paid2_image_) parts.push_back(paid2_image_);
    return parts;
}

// Names the largest shortfall each cost can have, the whole amount, as for a player who holds
// none: a cost of 50 is entered as 50 missing. The present count plays no part.
std::vector<Hindrance> ExchangeItem::written_reasons() const {
    if (!sell_handle_) return {};
    std::vector<Shortfall> asked{{.item_id = sell_id, .missing = cost_count}};
    if (_second_cost_active()) asked.push_back({.item_id = sell2_id, .missing = cost2_count});
    return widest_shortfalls(asked);
}

// The single test for the second cost, used for drawing, paying and the press area alike. It needs
// an amount above 0 and a record, so where it holds, sell2_handle_ can be dereferenced.
bool ExchangeItem::_second_cost_active() const { return cost2_count > 0 && sell2_handle_; }

ExchangeTerms ExchangeItem::terms() const {
    return {.typ_ceny = typ_ceny,
            .received_count = received_count,
            .cost_count = cost_count,
            .cost2_count = cost2_count,
            .received_by_tool_level = otrz_z_poziom_narzedzi,
            .to_energy = otrzymaj_energie};
}

// Requires buy_handle_ and sell_handle_ to be set, since both are dereferenced; the callers check
// them first. The records are passed by reference, so exchange() changes the real counts. A null
// paid2 tells the rules that there is no second cost, even if a record for it was found.
ExchangeRecords ExchangeItem::_records() const {
    return {.received = *buy_handle_,
            .paid = *sell_handle_,
            .paid2 = _second_cost_active() ? sell2_handle_.get() : nullptr,
            .energy = energy_handle_.get(),
            .upgrade_level = tool_upgrade_level(upgrade_handle_.get())};
}

// Terms and records are gathered anew each frame, so a count changed elsewhere reaches the labels
// and the reason line on the next pass.
void ExchangeItem::_process(double /*delta*/) {
    if (!ready_for_trade_ || !buy_handle_ || !sell_handle_) return;
    _arrange_parts();
    const bool second = _second_cost_active();
    _refresh_received_label();
    _refresh_cost_label(cost_, *sell_handle_, cost_count, text_after_cost);
    if (second) _refresh_cost_label(cost2_, *sell2_handle_, cost2_count, text2_after_cost);
    reason_.show(*this, exchange_hindrance(terms(), _records()));
}

// A one-piece item shows 1, matching the single piece exchange() gives; only a regular offer shows
// the amount worked out from its settings, the paid item's price and the tool level.
void ExchangeItem::_refresh_received_label() {
    if (!received_label_) return;
    const OfferState state = offer_state(*buy_handle_);
    const int64_t amount =
        state == OfferState::regular
            ? exchange_received_amount(terms(), *sell_handle_, tool_upgrade_level(upgrade_handle_.get()))
            : 1;
    // The text is rebuilt only when one of its inputs differs from what was shown last. The locale
    // is among them because both texts around the amount are translated, so a language switch must
    // redraw them.
    if (!shown_received_.changed(state, amount, WidgetText::locale(*this), text_before_received, text_after_received)) {
        return;
    }
    if (state == OfferState::owned) {
        received_label_->set_text(std::string(kBoughtKey));  // the label shows its translation
        return;
    }
    std::string text = WidgetText::tr(*this, text_before_received);
    append_number(text, amount);
    text += WidgetText::tr(*this, text_after_received);
    received_label_->set_text(std::move(text));
}

// Shared by both costs, each with its own label and remembered values. Owning 7 of a needed 10
// with the unit " kg" reads "7 kg / 10 kg"; holding exactly the needed amount already counts as
// enough.
void ExchangeItem::_refresh_cost_label(CostLabel& cost, const ItemData& paid, int64_t needed,
                                       const std::string& unit_key) {
    if (!cost.label) return;
    const int64_t owned = paid.count();
    cost.label->set_font_color(need_color(owned >= needed));
    if (!cost.shown.changed(owned, needed, WidgetText::locale(*this), unit_key)) return;
    const std::string unit = WidgetText::tr(*this, unit_key);
    std::string text;
    append_number(text, owned);
    text += unit;
    text += " / ";
    append_number(text, needed);
    text += unit;
    cost.label->set_text(std::move(text));
}

// Follows the outcome of exchange(): refused does nothing more, already_owned only plays the use
// sound, bought_one_piece adds the reset of the listed counts, and exchanged also emits, reports
// and completes the stage.
void ExchangeItem::_on_BuyButton_pressed() {
    if (!ready_for_trade_ || !buy_handle_ || !sell_handle_) return;
    const ExchangeOutcome outcome = exchange(terms(), _records());
    if (outcome == ExchangeOutcome::refused) return;
    // The finish sound needs a regular exchange, so buying a one-piece item plays the use sound
    // even with ukoncz_etap set.
    if (outcome == ExchangeOutcome::exchanged && ukoncz_etap && !finish_sound.empty()) {
        finish_player_.play(*this);
    } else if (use_player_ && Manager::sounds_on(*this)) {
        use_player_->play();
    }
    if (outcome == ExchangeOutcome::already_owned) return;
    if (outcome == ExchangeOutcome::exchanged) {
        ukonczone.emit();
        if (Analytics* analytics = Analytics::of(*this)) analytics->send_event(event_type, fb_event);
        complete_stage_of(*this, ukoncz_etap);
    }
    // Last, so that an item listed here ends at 0 even when the exchange or the stage gave some.
    _reset_listed_counts();
}

void ExchangeItem::_reset_listed_counts() {
    for (const NodeRef<ItemData>& handle : reset_handles_) {
        if (ItemData* record = handle.get()) record->set_count(0);
    }
}

void ExchangeItem::_on_Aktywuj_pressed() { _set_open(true); }

// Shows one of the two parts and hides the other. is_open() reads the body's visibility, so no
// separate flag has to be kept in step.
void ExchangeItem::_set_open(bool open) {
    if (activator_) activator_->set_visible(!open);
    if (body_) body_->set_visible(open);
}

// Measures the press from the offer's origin against limits multiplied by the scale: at scale 2 a
// one-cost offer reaches from -120 to 120 across and from -140 to 160 down. Absolute values are
// needed for a mirrored offer, because with a negative scale the limits would swap and no point
// could lie inside.
bool ExchangeItem::_inside_open_area(Vec2 scene_position) const {
    const Transform2D t = global_transform();
    // The area scales with the offer, so a scaled offer closes where it is drawn.
    const Vec2 scale{std::abs(t.scale.x), std::abs(t.scale.y)};
    const double right = _second_cost_active() ? kOpenRightWithSecondCost : kOpenRight;
    const Vec2 d = scene_position - t.origin;
    return d.x > -kOpenLeft * scale.x && d.x < right * scale.x && d.y > -kOpenTop * scale.y &&
           d.y < kOpenBottom * scale.y;
}

void ExchangeItem::_input(const InputEvent& event) {
    // Only a press closes, and only an open offer: the press on the activator comes here
    // before the activator opens the offer on its release, so it finds the offer closed.
    if (event.type != InputEvent::Type::PointerDown || !collapsible_ || !is_open()) return;
    if (!_inside_open_area(event.position)) _set_open(false);
}

}  // namespace orvik
