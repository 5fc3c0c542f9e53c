#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/variant.hpp"

namespace orvik {

class ItemData;
class ItemDataContainer;

// The item store's timed effects: energy regeneration, the fish-event clock, the fixed pack
// grants and the leaderboard submission. Works on the records through the store's index.
class ItemEffects {
public:
    enum class Pack { starter_pack, money_pack_1, money_pack_2, money_pack_3, fish_pack, vegetables_points_pack };

    explicit ItemEffects(ItemDataContainer& store);

    // Creates the five level timers under the store, once; later calls do nothing.
    void start_timers();
    bool timers_started() const { return timers_started_; }

    // One energy point when the regeneration level is `level` and the switch is on.
    void regenerate(int64_t level);
    void fish_event();
    // Adds the pack's items, saves the game, then tells the log.
    void grant(Pack pack);
    void send_scores();

    // Item id -> leaderboard id. Members whose value is not a leaderboard id are dropped with a log line.
    const Dictionary& leaderboard_ids() const { return leaderboard_ids_; }
    void set_leaderboard_ids(const Dictionary& ids);

    static constexpr double level_intervals[] = {2.0, 1.5, 1.0, 0.5, 0.1};
    static constexpr int64_t event_length = 3600;

private:
    // The record, or null with a log line the first time an id is missing in this run.
    ItemData* _record(std::string_view id);

    ItemDataContainer& store_;
    Dictionary leaderboard_ids_;
    std::unordered_set<std::string> reported_missing_;
    bool timers_started_ = false;
};

}  // namespace orvik
