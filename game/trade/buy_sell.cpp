/*
 * Runs a counter that buys or sells a fixed count of one item for coins or rubins. _ready finds
 * the scene parts, the two item handles and the economy record, checks the settings, and only then
 * opens the counter. From there price() is the gate: it gives no value while the counter is
 * closed, and the view, the written reasons and the button all stop on that. A press attempts the
 * trade, and each frame refreshes the hindrance shown.
 */
#include "game/trade/buy_sell.hpp"

#include "engine/audio_player.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "game/analytics/analytics.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/state/manager.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/plural_rules.hpp"
#include "game/widgets/widget_text.hpp"
#include "game/work/need_color.hpp"

namespace orvik {

namespace {

constexpr std::string_view kBuyKey = "KEY_KUP";
constexpr std::string_view kSellKey = "KEY_SPRZEDAJ";
constexpr std::string_view kCurrencyKey = "KEY_WALUTA";

// "+ 5" or "- 7 coins": the sign, the amount and, for money in coins, the currency's name in
// the form its count takes ("coin|coins").
std::string amount_text(std::string_view sign, int64_t amount, const std::string& currency, std::string_view locale) {
    return std::string(sign) + counted_text(amount, currency, locale);
}

}  // namespace

BuySell::BuySell(std::string name) : Node2D(std::move(name)) {}

void BuySell::register_class(ClassRegistry& registry) {
    registry.add<BuySell>("BuySell", "Node2D")
        .setting("type", SettingType::enumeration({"Buy", "Sell"}), &BuySell::type)
        .setting("item_id", &BuySell::item_id)
        .setting("count", &BuySell::count)
        .setting("price_tier", &BuySell::price_tier)
        .setting("use_rubins", &BuySell::use_rubins)
        .setting("rubins_count", &BuySell::rubins_count)
        .setting("use_sound", SettingType::Kind::Sound, &BuySell::use_sound)
        .setting("facebook_event", &BuySell::facebook_event)
        .method("_on_Button_pressed", &BuySell::_on_Button_pressed);
}

// Parts are looked up by path, and the label, image and player pointers are tested before each
// use, so a scene may leave those out.
void BuySell::_find_parts() {
    button_label_ = find_part<Label>(*this, "Button/Label");
    received_image_ = find_part<Sprite>(*this, "Buy/Image");
    received_label_ = find_part<Label>(*this, "Buy/Label");
    given_image_ = find_part<Sprite>(*this, "Sell/Image");
    given_label_ = find_part<Label>(*this, "Sell/Label");
    reason_.attach(find_part<Label>(*this, "Reason"));
    use_player_ = find_part<AudioPlayer>(*this, "UseSound");
}

// The settings check and price() both pass these terms to counter_price, so a price that passed
// the check is worked out from the same fields later.
CounterTerms BuySell::terms() const {
    return {.count = count, .price_tier = price_tier, .use_rubins = use_rubins, .rubins_count = rubins_count};
}

// Worked out anew on each call from the current settings and record, so callers must handle an
// empty result even after the counter has opened.
std::optional<int64_t> BuySell::price() const {
    const EconomyItemData* economy = economy_handle_.get();
    if (!ready_for_trade_ || !economy) return std::nullopt;
    return counter_price(terms(), economy->price_tier);
}

// Needs economy_handle_ to be set, as it is dereferenced without a test; _ready returns earlier
// when the record is missing. An empty text means the settings can be traded with.
std::string BuySell::_settings_fault() const {
    // Negative amounts would turn a purchase into a gift and a sale into a loss.
    if (count < 0) return "count below 0";
    // A negative rubins_count matters only when rubins are the money, so it is ignored for a
    // counter that uses coins.
    if (use_rubins && rubins_count < 0) return "rubins_count below 0";
    if (!counter_price(terms(), economy_handle_->price_tier)) {
        const std::string record = "the economy record \"" + item_id + "\"";
        // Cast to a signed type so that a negative price_tier compares as negative; against an
        // unsigned size, -1 would turn into a huge number.
        const auto tiers = static_cast<int64_t>(economy_handle_->price_tier.size());
        // The price has already failed here; this only picks the message. With 3 tiers, tier 3 is
        // reported as out of range, while tier 2 is reported as having no valid price.
        if (price_tier < 0 || price_tier >= tiers) {
            return "price_tier " + std::to_string(price_tier) + " is not one of the " + std::to_string(tiers) +
                   " tiers of " + record + " (counted from 0)";
        }
        return record + " has no valid price at tier " + std::to_string(price_tier);
    }
    return {};
}

void BuySell::_ready() {
    _find_parts();
    item_handle_ = fetch_item_handle(*this, item_id);
    money_handle_ = fetch_item_handle(*this, use_rubins ? item_ids::rubins : item_ids::coins);
    // The tool upgrade is not among the things required below, so a counter opens without it.
    upgrade_handle_ = find_item_handle(*this, item_ids::tool_upgrade);
    DataManager* data = DataManager::of(*this);
    if (EconomyItemData* economy = data ? Catalogue::of(*data).find<EconomyItemData>(item_id) : nullptr) {
        // A handle is kept rather than the raw pointer, and price() asks it for the record each
        // time.
        economy_handle_ = economy->ref<EconomyItemData>();
    } else {
        log::node_line(*this, "no economy record \"" + item_id + "\"");
    }
    const ItemData* item = item_handle_.get();
    const ItemData* money = money_handle_.get();
    // Returning here or below leaves ready_for_trade_ false, so price() stays empty and neither a
    // frame nor a press does anything.
    if (!item || !money || !economy_handle_) return;
    if (const std::string fault = _settings_fault(); !fault.empty()) {
        log::node_line(*this, fault + "; the counter does not trade");
        return;
    }

    if (!use_sound.empty() && use_player_) use_player_->stream = use_sound;
    const bool buying = type == Type::Buy;
    // The received side shows what the player gets: the item when buying, the money when selling.
    // The given side is the reverse.
    if (received_image_) received_image_->set_texture(buying ? item->texture : money->texture);
    if (given_image_) given_image_->set_texture(buying ? money->texture : item->texture);
    if (button_label_) button_label_->set_text(std::string(buying ? kBuyKey : kSellKey));  // shown translated
    // Must be set before the next line: price() is empty while this is false, and the result is
    // dereferenced untested. _settings_fault has already shown that counter_price gives a value.
    ready_for_trade_ = true;
    _set_labels(*price());
    _refresh_view();
}

void BuySell::_set_labels(int64_t price) {
    // Rubins get no currency name, so their amount is passed on with an empty one, as the item
    // count is.
    const std::string currency = use_rubins ? std::string() : WidgetText::tr(*this, kCurrencyKey);
    const std::string_view locale = WidgetText::locale(*this);
    // With count 5 and a price of 7 coins, buying shows "+ 5" received and "- 7 coins" given;
    // selling shows "+ 7 coins" and "- 5".
    const bool buying = type == Type::Buy;
    if (received_label_)
        received_label_->set_text(buying ? amount_text("+ ", count, {}, locale)
                                         : amount_text("+ ", price, currency, locale));
    if (given_label_)
        given_label_->set_text(buying ? amount_text("- ", price, currency, locale)
                                      : amount_text("- ", count, {}, locale));
}

// Dereferences both item handles, so callers make sure of them first; only the price is tested
// here.
void BuySell::_refresh_view() {
    const std::optional<int64_t> p = price();
    if (!p) return;
    const Hindrance hindrance = counter_hindrance(type, count, *p, *item_handle_, *money_handle_);
    // The given amount takes its colour from the same hindrance as the reason text, so the two
    // agree.
    if (given_label_) given_label_->set_font_color(need_color(!hindrance.blocks()));
    reason_.show(*this, hindrance);
}

std::vector<Hindrance> BuySell::written_reasons() const {
    const std::optional<int64_t> p = price();
    if (!p || !item_handle_ || !money_handle_) return {};
    const bool buying = type == Type::Buy;
    // The whole amount counts as missing, as for a player who has none: a purchase at 7 gives a
    // shortfall of 7 of the money item, and a sale of 5 gives 5 of the sold item.
    const Shortfall asked{.item_id = buying ? money_handle_->id() : item_handle_->id(), .missing = buying ? *p : count};
    // The single shortfall is passed as a range of length 1 and is read during this call, while
    // the local still exists.
    return widest_shortfalls({&asked, 1});
}

void BuySell::_process(double /*delta*/) {
    // Every frame, so that the reason follows a change of language too; the labels redraw only
    // what changed.
    if (ready_for_trade_ && item_handle_ && money_handle_) _refresh_view();
}

void BuySell::_on_Button_pressed() {
    ItemData* item = item_handle_.get();
    ItemData* money = money_handle_.get();
    const std::optional<int64_t> p = price();
    // Everything is fetched again at the press, since the handles may have emptied since _ready.
    if (!p || !item || !money) return;
    // The event and the sound follow only a trade that reports success; a refused one goes
    // straight to the refresh.
    if (trade(type, count, *p, *item, *money, tool_upgrade_level(upgrade_handle_.get()))) {
        if (Analytics* analytics = Analytics::of(*this)) {
            // The service names the event "buy_" or "sell_" and the id.
            analytics->send_event(type == Type::Buy ? EventType::buy : EventType::sell, facebook_event);
        }
        if (use_player_ && Manager::sounds_on(*this)) use_player_->play();
    }
    // Runs after a refused trade too, so the colour and reason match the amounts now held without
    // waiting for the next frame.
    _refresh_view();
}

}  // namespace orvik
