#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/variant.hpp"

namespace orvik {

class ItemData;
class ItemLookup;
class Node;

// The timed item effects: energy regeneration, the fish-event clock, the fixed pack grants and
// the leaderboard submission. Their timers live under the host node; the records come from the lookup.
class ItemEffects {
public:
    enum class Pack { starter_pack, money_pack_1, money_pack_2, money_pack_3, fish_pack, vegetables_points_pack };

    ItemEffects(Node& host, const ItemLookup& items);

    // Creates the five level timers under the host, once; later calls do nothing.
    void start_timers();

    // One energy point when the regeneration level is `level` and the switch is on.
    void regenerate(int64_t level);
    // Seconds between the points regeneration gives at the level record's count while the switch
    // record is on; none while it gives none (switched off, a level without a timer, a record
    // missing).
    static std::optional<double> regeneration_interval(const ItemData* level, const ItemData* on);
    // Seconds until regeneration gives its next point; none while it gives none (switched
    // off, a level without a timer, the timers not started or a record missing).
    std::optional<double> seconds_to_next_point() const;
    // Counts the clock down through 1 to 0; the tick after 0 starts a new event.
    void fish_event();
    // Adds the pack's items, saves the game, then tells the log.
    void grant(Pack pack);
    // Submits the counts of the items named in the leaderboard ids, in group order.
    void send_scores();

    // Item id -> leaderboard id, as a dictionary. Members whose value is not a leaderboard id
    // are dropped with a log line.
    const Variant& leaderboard_ids() const { return leaderboard_ids_; }
    void set_leaderboard_ids(const Variant& ids);

    static constexpr double level_intervals[] = {2.0, 1.5, 1.0, 0.5, 0.1};
    static constexpr int64_t event_length = 3600;

private:
    void _on_level_timer(int64_t level);
    // The record, or null with a log line the first time an id is missing in this run.
    ItemData* _record(std::string_view id);

    Node& host_;
    const ItemLookup& items_;
    Variant leaderboard_ids_;
    std::unordered_set<std::string> reported_missing_;
    bool timers_started_ = false;
};

}  // namespace orvik
