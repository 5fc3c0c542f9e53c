/*
 * Turns reported game events into calls on two outside clients and into counts and marks kept
 * through the DataManager. send_event picks a route by type: a plain design event, a purchase, or
 * a milestone step, which raises a stored counter and, when it lands on a listed number, marks and
 * sends an id such as `life_craft_20`. The progress check runs last and reads those marks, so they
 * have to be written before it. Clients are optional and are initialised by _ready or set_clients,
 * whichever comes later.
 */
#include "game/analytics/analytics.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/os.hpp"
#include "engine/project_settings.hpp"
#include "engine/scene_tree.hpp"
#include "game/state/count_math.hpp"
#include "game/state/data_manager.hpp"

namespace orvik {

namespace {

// Two kinds of stored entries: the first holds counters, under `count`, the second holds marks,
// under `use`. Changing either text would leave what is already stored unread.
constexpr std::string_view kLifetimeType = "event_lifetime";
constexpr std::string_view kMarkType = "event_use_save";

// Counts at which a milestone goes out, matched exactly. The marks further down name some of these
// numbers: taking 20 out of the craft list would stop `life_craft_20` from being set and put one
// point of the easy score out of reach.
constexpr std::array kCraftMilestones = {1,    5,    10,   20,    30,    50,    100,   300,   800,   1000,
                                         1500, 3000, 6000, 10000, 20000, 30000, 40000, 50000, 70000, 100000};
constexpr std::array kMissionMilestones = {1, 2, 5, 10, 15, 20, 30, 50, 70, 100, 200, 300, 400, 500};
constexpr std::array kPurchaseMilestones = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::array kAdMilestones = {1, 5, 10, 15, 20, 30, 50, 70, 100, 200, 300, 400, 500};
constexpr std::array kBuildMilestones = {1, 2, 3, 4, 5, 10, 15, 20, 30, 50, 70, 100, 200, 300, 400, 500};
constexpr std::array kHarvestMilestones = {1,    2,    5,    10,   15,    20,    30,    50,    70,   100,  200,
                                           300,  400,  500,  600,  700,   800,   1000,  1200,  1500, 1700, 2000,
                                           3000, 4000, 5000, 7000, 10000, 15000, 20000, 30000, 50000};

// Each mark found adds one point to a score, so the spelling has to match what
// _get_lifetime_event_with_limit builds: `life_`, the counter, `_` and the count.
constexpr std::array<std::string_view, 6> kEasyMarks = {"life_craft_20",    "life_mission_count_2",
                                                        "life_get_crops_2", "life_get_drop_10",
                                                        "life_use_item_10", "life_build_complete_1"};
constexpr std::array<std::string_view, 6> kMediumMarks = {"life_craft_100",     "life_mission_count_15",
                                                          "life_get_crops_100", "life_get_drop_100",
                                                          "life_use_item_100",  "life_build_complete_3"};

// Missing settings give an empty text, which the GameAnalytics start treats like a missing key.
std::string text_setting(const ProjectSettings* settings, const std::string& key) {
    if (!settings) return {};
    return settings->get(key).as_text();
}

// The price in hundredths: an integer, an integral real (numbers read from JSON) or a text of
// digits. Anything else, and negative amounts, are not a price.
std::optional<int64_t> cents_of(const Variant& value) {
    if (value.is_int()) return value.as_int() >= 0 ? std::optional<int64_t>(value.as_int()) : std::nullopt;
    if (value.is_real()) {
        const double real = value.as_real();
        // The bound lies just under the largest int64_t, about 9.22e18, so the value fits an
        // integer; 199.0 passes and 199.5 does not.
        if (!std::isfinite(real) || real < 0 || real != std::trunc(real) || real >= 9.2e18) return std::nullopt;
        return value.as_int();
    }
    const std::string& text = value.as_text();
    // Checked before parsing because from_chars would accept a leading minus: `-5` is refused
    // here, `199` goes on.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int64_t cents = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cents);
    // Digits alone can still be too many: 9223372036854775808 is one past the largest int64_t and
    // gives no price.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return cents;
}

}  // namespace

Analytics::Analytics() : Node("Analytics") {}

void Analytics::register_class(ClassRegistry& registry) {
    registry.add<Analytics>("Analytics", "Node")
        .method("send_event", {MethodInfo::Arg::Number, MethodInfo::Arg::Text},
                [](Analytics& analytics, const std::vector<Variant>& args) {
                    if (args.size() < 2) return Variant();
                    // Clamped, so an oversized number stays an unknown type instead of wrapping to a known one.
                    const int64_t type = std::clamp<int64_t>(args[0].as_int(), std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max());
                    // No params are passed on, so a purchase reported through this method is
                    // counted but sends no amount.
                    analytics.send_event(static_cast<int>(type), args[1].as_text());
                    return Variant();
                });
}

Analytics* Analytics::of(const Node& node) { return global_service<Analytics>(node, "Analytics"); }

// Takes ownership; clients from an earlier call are destroyed here. Before the node is ready
// nothing is initialised, since that needs the tree and _ready does it then.
void Analytics::set_clients(std::unique_ptr<GameAnalyticsClient> game_analytics,
                            std::unique_ptr<AppEventsClient> app_events) {
    game_analytics_ = std::move(game_analytics);
    app_events_ = std::move(app_events);
    // The app builds the global services from their scenes first and hands the clients over after.
    if (is_ready() && is_inside_tree()) {
        _initialize_game_analytics();
        _initialize_app_events();
    }
}

void Analytics::_ready() {
    _initialize_game_analytics();
    _initialize_app_events();
}

void Analytics::_initialize_game_analytics() {
    if (!game_analytics_) return;
    const EngineServices& services = tree()->services();
    // The os name and the key name are joined without a separator: with the name `Android` the
    // first key read is `GameAnalytics/AndroidGAME_KEY`.
    const std::string prefix = "GameAnalytics/" + (services.os ? services.os->name() : std::string());
    const std::string game_key = text_setting(services.settings, prefix + "GAME_KEY");
    const std::string secret_key = text_setting(services.settings, prefix + "SECRET_KEY");
    if (game_key.empty() || secret_key.empty()) {
        log::line("Project settings have no keys for GameAnalytics!");
        return;
    }
    game_analytics_->initialize(game_key, secret_key);
}

void Analytics::_initialize_app_events() {
    if (app_events_) app_events_->initialize(text_setting(tree()->services().settings, "Facebook/FB_APP_ID"));
}

void Analytics::send_event(int type, std::string_view event_id, const Variant& params) {
    if (event_id.empty()) return;
    log::line("send event: " + std::string(event_id));
    const std::string id(event_id);
    // EventType has int as its underlying type, so the cast is defined for every int, and a number
    // with no enumerator falls to default.
    switch (static_cast<EventType>(type)) {
    case EventType::normal: _design_event(id); break;
    case EventType::craft: _milestone_step("craft", kCraftMilestones); break;
    case EventType::mission: _milestone_step("mission_count", kMissionMilestones); break;
    case EventType::purchase: _purchase(id, params); break;
    case EventType::buy: _design_event("buy_" + id); break;
    case EventType::sell: _design_event("sell_" + id); break;
    // The ad events use fixed names; the id given only has to be non-empty.
    case EventType::ads_impression:
        _design_event("ad_impression");
        if (app_events_) app_events_->log_event("AdImpression");
        _milestone_step("ad_impression", kAdMilestones);
        break;
    case EventType::ads_bonus:
        _design_event("ad_bonus");
        _milestone_step("ad_bonus", kAdMilestones);
        break;
    case EventType::build_start: _design_event("build_start_" + id); break;
    case EventType::build_end:
        _design_event("build_complete_" + id);
        _milestone_step("build_complete", kBuildMilestones);
        break;
    case EventType::ads_multiple:
        _design_event("ad_multiple");
        _milestone_step("ad_multiple", kAdMilestones);
        break;
    // Only a mark is stored here. What goes out is the progress score that follows, at first
    // `easy_progress_0` and `medium_progress_0`.
    case EventType::tutorial_start: _event_save("tutorial_start"); break;
    case EventType::tutorial_complete: _event_save("tutorial_complete"); break;
    case EventType::get_crops: _milestone_step("get_crops", kHarvestMilestones); break;
    case EventType::get_drop: _milestone_step("get_drop", kHarvestMilestones); break;
    case EventType::use_item: _milestone_step("use_item", kHarvestMilestones); break;
    case EventType::building:
    case EventType::car:
    default: break;
    }
    // Comes after the switch, so a milestone marked by this very event already counts toward the
    // scores.
    _progress_event();
}

void Analytics::_design_event(std::string_view id) {
    if (!game_analytics_) return;
    Dictionary event;
    event.set("eventId", id);
    game_analytics_->design_event(event);
}

// Reports one purchase in two units: a price of 1.99 with cents 199 and currency `USD` gives the
// business event the amount 199 and the app event 1.99. Both need all three fields; the purchase
// counter goes up regardless.
void Analytics::_purchase(std::string_view pack_id, const Variant& params) {
    const DictionaryPtr& given = params.as_dictionary();
    // An amount of 0 is still a price, since `priced` asks whether the optional holds a value, not
    // whether it is above zero.
    const std::optional<int64_t> cents = given ? cents_of(given->get("cents")) : std::nullopt;
    const Variant price = given ? given->get("price") : Variant();
    const std::string currency = given ? given->get("currency").as_text() : std::string();
    // A purchase reported without its price is still counted, but no made-up amount goes out.
    const bool priced = cents && price.is_number() && !currency.empty();
    if (!priced) log::line("Analytics: purchase " + std::string(pack_id) + " has no price, cents or currency");

    if (priced && game_analytics_) {
        Dictionary event;
        event.set("currency", currency);
        event.set("amount", *cents);
        event.set("itemType", "shop_item");
        event.set("itemId", pack_id);
        event.set("cartType", "shop");
        game_analytics_->business_event(event);
    }
    _milestone_step("purchase", kPurchaseMilestones);
    if (priced && app_events_) app_events_->log_purchase(price.as_real(), currency);
}

// With 19 crafts stored, the next call makes 20, then marks and sends `life_craft_20`; the one
// after makes 21, gets an empty id and stops.
void Analytics::_milestone_step(std::string_view counter, std::span<const int> milestones) {
    const std::string id = _get_lifetime_event_with_limit(counter, 1, milestones);
    if (id.empty()) return;
    _event_save(id);
    _design_event(id);
}

// Adds the amount to the stored counter and returns the new total. Without a DataManager it
// returns 0, which is in none of the milestone lists, so nothing is reported then.
int64_t Analytics::_event_lifetime_counter(std::string_view counter_id, int64_t amount) {
    DataManager* data = DataManager::of(*this);
    if (!data) return 0;
    DictionaryPtr entry = data->get_temp_data(kLifetimeType, counter_id);
    // find tells a missing count from a wrong one: the first event of a counter has no `count` yet
    // and is not logged.
    if (const Variant* stored = entry->find("count"); stored && !stored->is_number()) {
        log::line("Analytics: the stored lifetime count of \"" + std::string(counter_id) + "\" is " +
                  stored->to_text() + ", not a number; it counts again from 0");
    }
    // A count read back from the save file is a real; it holds a whole number.
    const int64_t count = count_math::sum(count_math::from_value(entry->get("count")), amount);
    entry->set("count", count);
    data->add_temp_data(kLifetimeType, counter_id, entry);
    return count;
}

// The counter is stored as `craft_life`, while the event is called `life_craft_20`. The total must
// equal a milestone, so an amount above 1 could step over one: 4 plus 3 gives 7, and 5 is missed.
// _milestone_step passes 1.
std::string Analytics::_get_lifetime_event_with_limit(std::string_view counter, int64_t amount,
                                                      std::span<const int> milestones) {
    const int64_t count = _event_lifetime_counter(std::string(counter) + "_life", amount);
    if (std::find(milestones.begin(), milestones.end(), count) == milestones.end()) return {};
    return "life_" + std::string(counter) + "_" + number_text(count);
}

// Only the presence of `use` matters, not its value. Without a DataManager no id counts as marked,
// which also ends the progress check at its first line.
bool Analytics::_is_event_save(std::string_view id) const {
    const DataManager* data = DataManager::of(*this);
    return data && data->get_temp_data(kMarkType, id)->has("use");
}

void Analytics::_event_save(std::string_view id) {
    DataManager* data = DataManager::of(*this);
    if (!data) return;
    auto mark = std::make_shared<Dictionary>();
    mark->set("use", true);
    data->add_temp_data(kMarkType, id, std::move(mark));
}

int64_t Analytics::_marks_set(std::span<const std::string_view> marks) const {
    return std::count_if(marks.begin(), marks.end(), [this](std::string_view mark) { return _is_event_save(mark); });
}

// Both scores stay at 0 until the tutorial is complete; then easy runs from 1 to 7 and medium from
// 0 to 6. Marks earned earlier count at once: with three easy marks already set, completion goes
// straight to `easy_progress_4`, and 1 to 3 are not sent.
void Analytics::_progress_event() {
    if (!_is_event_save("tutorial_start")) return;
    const bool complete = _is_event_save("tutorial_complete");
    const int64_t easy = complete ? 1 + _marks_set(kEasyMarks) : 0;
    const int64_t medium = complete ? _marks_set(kMediumMarks) : 0;
    _send_progress("easy_progress_", easy, "Send easy progress event: ");
    _send_progress("medium_progress_", medium, "Send medium progress event: ");
}

// The stored mark keeps a score from going out twice: this runs after each event once the tutorial
// has started, and an unchanged score stops at the check.
void Analytics::_send_progress(std::string_view prefix, int64_t score, std::string_view console_prefix) {
    const std::string id = std::string(prefix) + number_text(score);
    if (_is_event_save(id)) return;
    log::line(std::string(console_prefix) + id);
    _design_event(id);
    _event_save(id);
}

}  // namespace orvik
