#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/balance/balance_world.hpp"
#include "tools/balance/source_costs.hpp"

namespace orvik {

class CraftItemData;
class ExchangeItem;
class ItemData;

namespace balance {

// One step of the route: what opens the next place, or, at the end, one building of the goal.
struct StepReport {
    std::string title;
    std::string gate;
    std::string chapter;  // the text key of the chapter's goal the step is played towards
    std::vector<std::pair<std::string, int64_t>> materials;  // what the gate itself asks for
    std::vector<std::string> work;                           // how it was all made, one line per action
    double active_seconds = 0.0;                             // tapping, walking, fishing, talking
    double energy_wait_seconds = 0.0;                        // waiting for energy with nothing else to do
    double growth_wait_seconds = 0.0;                        // waiting for crops with nothing else to do
    double idle_seconds() const { return energy_wait_seconds + growth_wait_seconds; }
    double total_seconds() const { return active_seconds + idle_seconds(); }
};

// Something new the player meets on the route, and when: a place opened, a stage built, a
// mission handed in (its giver's next one shown), a recipe made for the first time.
struct Novelty {
    double at_seconds = 0.0;
    std::string what;
};

// Plays the route on the world's own item records with the game's rules of work, trade and
// missions: each step makes what its gate asks for by the quickest source the world offers,
// defers picking to fill the waits for energy and crops, and keeps the clock.
class RouteSimulation {
public:
    RouteSimulation(const BalanceWorld& world, BalanceSettings settings);

    // The steps played, up to the first that cannot be played (its fault in `faults`).
    std::vector<StepReport> run(std::vector<std::string>& faults);

    // The energy the route starts with, as the content sets it.
    struct Energy {
        int64_t start = 0;
        int64_t max = 0;
        double interval = 0.0;  // seconds per point coming back; 0 when none does
    };
    const Energy& energy() const { return energy_terms_; }
    // What was new on the route played, in the order it came.
    const std::vector<Novelty>& news() const { return news_; }

private:
    enum class Wait { energy, growth };
    struct Pick {
        const GrabItem* pile = nullptr;
        std::string scene;
        int64_t pieces = 0;
    };
    struct Growing {
        const Crop* crop = nullptr;
        std::string id;
        int64_t beds_per_round = 0;  // the crop's first beds, one plant each
        int rounds_left = 0;
        double ready_at = 0.0;
    };
    struct Tally {
        std::string label;
        int64_t runs = 0;
        int64_t pieces = 0;
        std::string unit;
    };

    bool _play_step(StepReport& step, const PlaceData* place, std::string& fault);
    bool _play_goal_building(StepReport& step, const std::string& id, int64_t stages, std::string& fault);
    // Adds to the step's list of what its gate asks for, one entry per item.
    static void _ask(StepReport& step, const std::string& id, int64_t count);
    bool _build(StepReport& step, const std::string& building, int64_t stages, std::string& fault);
    bool _build_stage(const Node& stage, const std::string& scene, const std::string& building, std::string& fault);
    bool _missions(StepReport& step, const std::string& giver, int64_t missions, std::string& fault);
    bool _finish_step(StepReport& step, std::string& fault);

    // Makes sure the player holds `count` of `id`; a deferrable shortfall may be queued (picking)
    // or left growing until the step's end.
    bool _have(const std::string& id, int64_t count, bool deferrable, std::string& fault);
    // Makes sure the player holds all of `needs` at once: making one may spend another (coins
    // earned by selling what a cost asks for), so the round is played again until all are held.
    // An empty id or a count of 0 asks for nothing.
    bool _have_all(const std::vector<std::pair<std::string, int64_t>>& needs, std::string& fault);
    bool _make(const std::string& id, int64_t lack, bool deferrable, std::string& fault);
    bool _make_by_quickest(const std::string& id, int64_t lack, bool deferrable, std::string& fault);
    bool _make_by(const Conversion& chosen, const std::string& id, int64_t lack, bool deferrable, std::string& fault);
    bool _make_by_work(const UseItem& action, const std::string& scene, ItemData& record, int64_t target,
                       std::string& fault);
    bool _trade(const BuySell& counter, const std::string& scene, ItemData& record, int64_t target, std::string& fault);
    bool _exchange(const ExchangeItem& offer, const std::string& scene, std::string& fault);
    bool _fish(const conversion::Fishing& fishing, const std::string& scene, ItemData& record, int64_t target,
               std::string& fault);
    // One fish of the spot, cast to landed: the cast as a run of the rod's work, then the landing.
    bool _catch(const conversion::Fishing& fishing, const std::string& scene, ItemData& fish, std::string& fault);
    // A spot whose fish, eaten, restores more than its cast takes, and fills a wait for a run's
    // energy sooner than the wait itself: its rod in hand, or bought with the coins in hand.
    struct MealSpot {
        const conversion::Fishing* fishing = nullptr;
        std::string scene;
        const Conversion* rod_counter = nullptr;  // where the rod is bought first; null when one is in hand
    };
    std::optional<MealSpot> _meal_spot(const WorkTerms& run) const;
    // The counter of an open place that sells the item for no more coins than the player holds.
    const Conversion* _affordable_counter(const std::string& id) const;
    // Catches a fish at the spot and eats it at once from the backpack.
    bool _fish_for_energy(const MealSpot& spot);
    // What a run takes of its used item, made first when the player lacks it.
    bool _ready_used(ItemData& used, const WorkTerms& terms, std::string& fault);
    bool _work_run(const std::string& scene, const std::string& label, const WorkTerms& terms, ItemData& used,
                   ItemData& received, std::string& fault);
    bool _craft(const CraftItemData& recipe, int64_t lack, std::string& fault);
    bool _grow(const Crop& crop, const std::string& id, int64_t lack, bool deferrable, std::string& fault);
    // Digs the round's beds where they need it and plants a seed in each.
    bool _plant(Growing& growing, std::string& fault);
    bool _harvest(Growing& growing, std::string& fault);
    void _pick(const Pick& pick);
    bool _drain(std::string& fault);

    int64_t _promised(const std::string& id) const;

    void _pass(double seconds);
    void _idle(double seconds, Wait kind);
    void _taps(int64_t taps) { _pass(static_cast<double>(taps) / settings_.taps_per_second); }
    void _visit(const std::string& scene);
    // Fills the wait with deferred picking first, then with fish caught and eaten. False when
    // energy never comes back.
    bool _wait_for_energy(const WorkTerms& terms, const ItemData& used);
    void _tally(const std::string& label, int64_t runs, int64_t pieces, const std::string& unit);
    void _news(std::string what) { news_.push_back({clock_, std::move(what)}); }

    const BalanceWorld& world_;
    BalanceSettings settings_;
    ItemData* energy_ = nullptr;
    double interval_ = 0.0;  // seconds per energy point; 0 when energy never comes back
    Energy energy_terms_;
    SourceCosts costs_;
    double carry_ = 0.0;  // seconds towards the next energy point
    double clock_ = 0.0;
    StepReport* step_ = nullptr;
    std::set<std::string> visited_;
    std::vector<Pick> picks_;
    std::vector<Growing> growing_;
    std::vector<Tally> tallies_;
    std::map<std::string, int64_t> stages_done_;
    std::set<std::string> making_;  // the items _make is making, outermost first
    bool looped_ = false;           // the last failure of _make ran into an item being made further up
    std::map<std::string, int64_t> missions_done_;
    std::set<const CraftItemData*> crafted_;
    std::vector<Novelty> news_;
};

}  // namespace balance
}  // namespace orvik
