#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/work/work_rules.hpp"
#include "tools/balance/balance_world.hpp"

namespace orvik {

class BuySell;
class ExchangeItem;
class GrabItem;
class Grzadka;

namespace balance {

// How a new player is assumed to play; stated at the top of the balance page.
struct BalanceSettings {
    double taps_per_second = 2.0;
    double seconds_per_visit = 10.0;  // going to a place and reading it, once per place a step works in
    double seconds_per_catch = 20.0;  // one fish, cast to landed
    double seconds_per_talk = 15.0;   // reading a mission's dialogue and handing it in
    // The route is held to what both chapters keep today (83 minutes; the aim is 90). The second
    // chapter brings something new every 5 minutes, but the stretch stays at the first chapter's
    // barn, 17 without anything new (the aim is 5).
    double minimum_route_minutes = 83.0;
    double longest_wait_minutes = 3.0;      // waiting with nothing else to do, in any one step
    double longest_stretch_minutes = 17.0;  // between one new thing (place, stage, mission, recipe) and the next
};

// One way the world gives an item, with what a piece costs that way.
struct Source {
    const Conversion* conversion = nullptr;
    double cost = 0.0;  // seconds per piece, ingredients, tools and energy included
};

// The presses one run of a progress bar takes: one starts it, each later press is a tick, and the
// run finishes on the tick past its length (a bar of no length finishes on its first press).
int64_t taps_of_run(const WorkTerms& terms);
// The pieces a visit finds in a pile on average: a random pile draws the integer part of a real
// from 1 to its max_count, which comes to half of it; a pile whose draw is off holds its max_count.
double expected_pile_size(const GrabItem& pile);
// The pieces of `id` a harvest of the crop gives for sure: its drop table's fixed counts.
int64_t sure_yield(const Crop& crop, const std::string& id);
// Seconds from planting to harvest, by the plant store's growth; endless for a plant that
// does not grow.
double growth_seconds(const PlantData& plant);
// One dig of a bed before each planting, by the bed's digging rule and its digging action: the
// tool it wears, the record its run gives to, and the run. `upgraded` is the record of the bed's
// better tool, if any. None for a bed that must be dug but has no digging action.
struct Dig {
    bool needed = true;  // false for a bed planted without digging
    std::string tool;
    std::string received;
    WorkTerms terms;
};
std::optional<Dig> dig_of(const Grzadka& bed, const ItemData* upgraded);

// What each item costs a new player, in seconds a piece, by each source in the places opened so
// far: taps at the pace, energy at its regeneration, ingredients and tool wear by their own
// costs, every amount by the game's rules.
class SourceCosts {
public:
    SourceCosts(const BalanceWorld& world, const BalanceSettings& settings, double energy_interval);

    void open(const std::string& scene);
    bool is_open(const std::string& scene) const { return open_.contains(scene); }
    // Every source of the item in an open place; an item asked for while its own cost is being
    // worked out counts as endless, so no source pays for itself, and so does one of `busy`, what
    // is being made further up, so that making an item never waits on itself.
    std::vector<Source> sources(const std::string& id, const std::set<std::string>& busy = {});
    // The tool of an open work that would give the item but that the player neither holds nor
    // can get; empty when there is none. Names what is really missing when nothing gives an item.
    std::string missing_tool(const std::string& id) const;
    // The cost of the quickest source; endless when nothing open gives it.
    double estimate(const std::string& id);
    // A coin counter's price for one trade; none for a rubin counter or an unpriced item.
    std::optional<int64_t> counter_price(const BuySell& counter) const;
    // The energy one run takes, by the game's own rule.
    int64_t energy_cost(const WorkTerms& terms) const;

private:
    std::vector<Source> _all(const std::string& id);
    // Seconds per piece of `id` by one source; endless when it gives none or cannot be used.
    double _cost(const Conversion& conversion, const std::string& id);
    double _work_cost(const UseItem& action, const std::string& id);
    double _recipe_cost(const CraftItemData& recipe);
    double _crop_cost(const Crop& crop, const std::string& id);
    double _counter_cost(const BuySell& counter, const std::string& id);
    double _exchange_cost(const ExchangeItem& offer);
    double _catch_cost(const conversion::Fishing& fishing);
    // A run's taps and energy, and what it wears of its tool or takes of its material.
    double _run_cost(const WorkTerms& terms, const ItemData& used);

    const BalanceWorld& world_;
    const BalanceSettings& settings_;
    double interval_;
    std::set<std::string> open_;  // the scenes of the places opened so far
    std::map<std::string, double> estimates_;
    std::set<std::string> estimating_;
    bool fresh_ = false;  // while true, no kept cost is used or kept
};

}  // namespace balance
}  // namespace orvik
