/*
 * Applies the effects that change item counts without the player using an item: energy
 * regeneration, the fish-event clock, pack grants, and the submission of counts to leaderboards.
 * `start_timers` makes one timer per regeneration level, and all of them keep running; each tick
 * checks the item records to see whether its level is the current one. Levels and switches are
 * themselves item counts, so this class keeps little state of its own. Records are fetched by id
 * at each use, and a missing one skips only the effect that needs it.
 */
#include "game/state/item_effects.hpp"

#include <cstdint>
#include <iterator>
#include <span>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_ids.hpp"
#include "game/state/item_lookup.hpp"
#include "game/state/leaderboard_node.hpp"
#include "game/state/manager.hpp"

namespace orvik {

namespace {

struct PackItem {
    const char* id;
    int64_t amount;
};

// Amounts are added to what the player already has, subject to each record's `max_count`: 600
// bricks with a cap of 1000 become 1000, not 1100.
constexpr PackItem kStarterPack[] = {
    {"brick", 500},
    {"patyk", 200},
    {"muschroom", 300},
    {"kukurydza", 200},
    {"wood_board", 200},
    {"gwozdz", 400},
    {"kominkowe", 200},
    {"nasiona_kukurydzy", 200},
    {"tynk", 100},
    {"beton", 100},
    {"folia_dachowa", 50},
    {"dachowki", 200},
    {"bruk", 100},
    {"dachowka_trapezowa", 200},
    {"punkty_narzedzi", 2000},
    {"zelazo", 50},
};
constexpr PackItem kMoneyPack1[] = {{"coin", 2000}};
constexpr PackItem kMoneyPack2[] = {{"coin", 6000}};
constexpr PackItem kMoneyPack3[] = {{"coin", 15000}};
constexpr PackItem kFishPack[] = {{"power_1", 50}, {"power_2", 50}, {"power_3", 50}, {"power_4", 50}};
constexpr PackItem kVegetablesPointsPack[] = {{"vegetables_points", 4000}};

// The span only points at one of the tables above, which exist for the whole run, so the grant can
// be returned by value.
struct PackGrant {
    const char* name;
    std::span<const PackItem> items;
};

PackGrant pack_grant(ItemEffects::Pack pack) {
    switch (pack) {
    case ItemEffects::Pack::starter_pack: return {"starter_pack", kStarterPack};
    case ItemEffects::Pack::money_pack_1: return {"money_pack_1", kMoneyPack1};
    case ItemEffects::Pack::money_pack_2: return {"money_pack_2", kMoneyPack2};
    case ItemEffects::Pack::money_pack_3: return {"money_pack_3", kMoneyPack3};
    case ItemEffects::Pack::fish_pack: return {"fish_pack", kFishPack};
    case ItemEffects::Pack::vegetables_points_pack: return {"vegetables_points_pack", kVegetablesPointsPack};
    }
    // Reached only by a value outside the enumeration; the empty span then grants nothing.
    return {"", {}};
}

// Everything a new fish event takes away: its six fish, three rod seeds and two rod parts.
constexpr const char* kEventItems[] = {
    "event_rybny_ryba1", "event_rybny_ryba2", "event_rybny_ryba3", "event_rybny_ryba4",
    "event_rybny_ryba5", "event_rybny_ryba6", "nasiona_wedki_1",   "nasiona_wedki_2",
    "nasiona_wedki_3",   "czesci_wedki_2",    "czesci_wedki_3",
};

// `start_timers` names the timers with this and `seconds_to_next_point` finds them by it, so both
// must use the same form, such as "Poziom3Timer" for level 3.
std::string level_timer_name(int64_t level) { return "Poziom" + std::to_string(level) + "Timer"; }

// The fish-event clock counts seconds, so it runs on the 1.0 s timer, before that level's regeneration.
constexpr int64_t kFishClockLevel = 3;

}  // namespace

ItemEffects::ItemEffects(Node& host, const ItemLookup& items)
    : host_(host), items_(items), leaderboard_ids_(Variant::new_dictionary()) {}

ItemData* ItemEffects::_record(std::string_view id) {
    ItemData* record = items_.get_item_data(id);
    // `emplace` reports success only for an id not yet in the set, so a record missing on every
    // timer tick is logged once and not each second.
    if (!record && reported_missing_.emplace(id).second) {
        log::line("ItemData: no item record \"" + std::string(id) + "\"");
    }
    return record;
}

void ItemEffects::start_timers() {
    // A second start would double every effect.
    if (timers_started_) return;
    timers_started_ = true;
    int64_t level = 0;
    for (double interval : level_intervals) {
        // Levels count from 1 while the intervals are indexed from 0, so level 1 runs on the first
        // interval.
        ++level;
        auto& timer = host_.make_child<Timer>(level_timer_name(level));
        timer.set_wait_time(interval);
        // `level` is captured by value, because the loop variable goes on changing and is gone
        // when the timer fires.
        timer.timeout.connect(host_, [this, level] { _on_level_timer(level); });
        timer.start();
    }
}

void ItemEffects::_on_level_timer(int64_t level) {
    if (level == kFishClockLevel) fish_event();
    regenerate(level);
}

void ItemEffects::regenerate(int64_t level) {
    const ItemData* current = _record(item_ids::energy_regeneration);
    // Only the timer whose level equals the regeneration count has an effect: at a count of 2, the
    // ticks of the other levels end here. A count of 0 matches no timer.
    if (!current || current->count() != level) return;
    const ItemData* on = _record(item_ids::energy_regeneration_switch);
    // Any count other than 0 is on, negative ones included.
    if (!on || on->count() == 0) return;
    if (ItemData* energy = _record(item_ids::energy)) energy->add(1);
}

std::optional<double> ItemEffects::regeneration_interval(const ItemData* level, const ItemData* on) {
    if (!level || !on || on->count() == 0) return std::nullopt;
    // This keeps the index below within the table: level 3 reads element 2, and a count of 0 or
    // one past the last level gives no interval.
    if (level->count() < 1 || level->count() > static_cast<int64_t>(std::size(level_intervals))) return std::nullopt;
    return level_intervals[level->count() - 1];
}

std::optional<double> ItemEffects::seconds_to_next_point() const {
    // Asks the lookup directly instead of through `_record`, which may log and change the set of
    // reported ids and so cannot be called from a const method.
    const ItemData* current = items_.get_item_data(item_ids::energy_regeneration);
    const ItemData* on = items_.get_item_data(item_ids::energy_regeneration_switch);
    // `regeneration_interval` gives nothing for a null record, so `current` can be used below
    // without a test of its own.
    if (!timers_started_ || !regeneration_interval(current, on)) return std::nullopt;
    const Timer* timer = host_.get_node_as<Timer>(level_timer_name(current->count()));
    if (!timer || timer->is_stopped()) return std::nullopt;
    return timer->time_left();
}

void ItemEffects::fish_event() {
    ItemData* clock = _record(item_ids::fish_event_clock);
    if (!clock) return;
    clock->remove(1);
    // Zero still belongs to the running event: from a count of 2, calls leave 1, then 0, then -1,
    // and the third one starts the new event.
    if (clock->count() >= 0) return;
    // The clock is an item count too, so its record's `max_count`, when above 0, also limits the
    // length set here.
    clock->set_count(event_length);
    for (const char* id : kEventItems) {
        if (ItemData* item = _record(id)) item->set_count(0);
    }
}

void ItemEffects::grant(Pack pack) {
    const PackGrant entry = pack_grant(pack);
    for (const PackItem& item : entry.items) {
        if (ItemData* record = _record(item.id)) record->add(item.amount);
    }
    // One save after all items are added puts the whole pack in it. Without a manager the counts
    // still change, but no save is asked for here.
    if (Manager* manager = Manager::of(host_)) manager->save_game();
    log::line(std::string("You get ") + entry.name);
}

// Replaces the whole mapping and keeps only entries with a non-empty text. Anything that is not a
// dictionary gives an empty mapping, so `leaderboard_ids_` holds a dictionary at all times, which
// `send_scores` relies on when it dereferences it.
void ItemEffects::set_leaderboard_ids(const Variant& ids) {
    Dictionary taken;
    if (const DictionaryPtr& given = ids.as_dictionary()) {
        for (const auto& [item_id, leaderboard_id] : *given) {
            if (leaderboard_id.is_text() && !leaderboard_id.as_text().empty()) {
                taken.set(item_id, leaderboard_id);
            } else {
                log::line("ItemData: leaderboard_ids: \"" + item_id +
                          "\" has no leaderboard id; its count is not submitted");
            }
        }
    }
    leaderboard_ids_ = Variant::new_dictionary(std::move(taken));
}

void ItemEffects::send_scores() {
    LeaderboardNode* board = LeaderboardNode::of(host_);
    if (!board) {
        log::line("ItemData: no leaderboard node GooglePlayGames; no scores submitted");
        return;
    }
    SceneTree* tree = host_.tree();
    const Dictionary& ids = *leaderboard_ids_.as_dictionary();
    // With no ids set there is nothing to submit, and this ends without a log line, unlike a
    // missing leaderboard node.
    if (!tree || ids.empty()) return;
    for (Node* node : tree->nodes_in_group(ItemData::group)) {
        const auto* record = dynamic_cast<const ItemData*>(node);
        if (!record) continue;
        // Records whose id is not in the mapping are passed over; `as_text` fits here because the
        // setter let only texts in.
        if (const Variant* leaderboard_id = ids.find(record->id())) {
            board->submit_leaderboard(leaderboard_id->as_text(), record->count());
        }
    }
}

}  // namespace orvik
