/*
 * Prices an item in seconds per piece by recursion: sources and estimate gather the open
 * conversions through _all, _cost picks the formula for the kind of conversion, and that formula
 * calls estimate again for each ingredient, tool or coin it consumes. Scenes must be opened before
 * asking, since a conversion in a closed scene is skipped. The set of items being worked out stops
 * the recursion at loops, and the map of kept costs saves repeated work until a new scene opens.
 * Infinity stands for "cannot be had" all the way through, so an unobtainable ingredient rules out
 * the source that needs it.
 */
#include "tools/balance/source_costs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/crafting/crafting_rules.hpp"
#include "game/farming/digging_rules.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/plant_data.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/growth_rules.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_ids.hpp"
#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/trade/trade_rules.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/use_item.hpp"

namespace orvik::balance {

namespace {

// Infinity suits both uses made of it: it is the neutral start for std::min, and it survives
// addition, so one unreachable part makes a whole sum unreachable.
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

// With a length of 3 this is one starting press and four ticks, 5 taps in all.
int64_t taps_of_run(const WorkTerms& terms) { return terms.length > 0 ? terms.length + 2 : 1; }

// A random pile with max_count 5 gives 1 to 4, on average 2.5. The result is at least 1, so _cost
// can divide by it.
double expected_pile_size(const GrabItem& pile) {
    if (pile.max_count <= 1) return 1.0;
    return pile.rand_disabled ? static_cast<double>(pile.max_count) : static_cast<double>(pile.max_count) / 2.0;
}

// An id listed in several drops is summed over all of them. A plant without a drop table yields 0,
// which _crop_cost treats as no source.
int64_t sure_yield(const Crop& crop, const std::string& id) {
    const DropItemManager* harvest = crop.plant->get_drop_items_data();
    if (!harvest) return 0;
    int64_t sure = 0;
    for (const auto& child : harvest->children()) {
        const auto* drop = dynamic_cast<const DropItemData*>(child.get());
        if (drop && drop->id == id) sure += drop->always_count();
    }
    return sure;
}

double growth_seconds(const PlantData& plant) {
    const std::optional<int64_t> ticks = ticks_to_ripen(plant.speed);
    return ticks ? static_cast<double>(*ticks) * DaneRosliny::grow_interval : kNever;
}

// There are three outcomes to keep apart: needed set to false costs nothing, a filled Dig is
// priced as a run, and nullopt makes _crop_cost reject the crop.
std::optional<Dig> dig_of(const Grzadka& bed, const ItemData* upgraded) {
    if (bed.bez_kopania) return Dig{.needed = false, .tool = {}, .received = {}, .terms = {}};
    // The bed hands its digging action the tool and the length of its rule, as it does on entry.
    const auto* action = dynamic_cast<const UseItem*>(bed.find_child("KopanieKopca"));
    if (!action) return std::nullopt;
    const DigRun run = dig_run(bed.digging(), upgraded);
    WorkTerms terms = action->terms();
    // Taps and energy both follow from the length, so it has to be the one dig_run chose for this
    // bed and tool.
    terms.length = run.length;
    return Dig{.needed = true, .tool = run.tool, .received = action->get_id, .terms = terms};
}

SourceCosts::SourceCosts(const BalanceWorld& world, const BalanceSettings& settings, double energy_interval)
    : world_(world), settings_(settings), interval_(energy_interval) {}

// Opening a scene a second time leaves the kept costs in place.
void SourceCosts::open(const std::string& scene) {
    // What is quickest changes with every place that opens.
    if (open_.insert(scene).second) estimates_.clear();
}

// The item and everything in busy are marked as being worked out before the search, so estimate
// answers infinity for them at any depth. Because that set is not empty here, the estimates made
// on the way are not kept either.
std::vector<Source> SourceCosts::sources(const std::string& id, const std::set<std::string>& busy) {
    estimating_ = busy;
    estimating_.insert(id);
    // Costs kept from earlier may run through what is busy now: work them out afresh.
    fresh_ = !busy.empty();
    std::vector<Source> found = _all(id);
    // Both members must be reset, or later calls to estimate would ignore the kept costs and see
    // these items as loops.
    fresh_ = false;
    estimating_.clear();
    return found;
}

// The loop check comes before the lookup of kept costs. If A is made from B, and B from A or by
// plain work, then asking for A prices B by the work alone. An item with no open source is kept as
// infinity until another scene opens.
double SourceCosts::estimate(const std::string& id) {
    if (estimating_.contains(id)) return kNever;
    if (const auto known = estimates_.find(id); !fresh_ && known != estimates_.end()) return known->second;
    estimating_.insert(id);
    double best = kNever;
    for (const Source& source : _all(id)) best = std::min(best, source.cost);
    estimating_.erase(id);
    // A cost worked out inside another one's may have met that one as a loop and come out
    // endless; only an outermost cost is the item's own, fit to keep.
    if (estimating_.empty() && !fresh_) estimates_[id] = best;
    return best;
}

std::vector<Source> SourceCosts::_all(const std::string& id) {
    std::vector<Source> found;
    for (const Conversion* conversion : world_.sources_of(id)) {
        if (!is_open(world_.scene_of(*conversion))) continue;
        const double cost = _cost(*conversion, id);
        // Unusable sources are dropped here, so callers receive finite costs only.
        if (std::isfinite(cost)) found.push_back({conversion, cost});
    }
    return found;
}

double SourceCosts::_cost(const Conversion& conversion, const std::string& id) {
    if (const auto* work = conversion.as<conversion::Work>()) return _work_cost(*work->action, id);
    if (const auto* pile = conversion.as<conversion::Pile>()) {
        // The visit is shared by the pieces found, while each piece takes its own tap. At 2 taps
        // and 10 seconds a visit, a random pile with max_count 4 costs 0.5 + 10 / 2 = 5.5 seconds
        // a piece.
        const double visits = settings_.seconds_per_visit / expected_pile_size(*pile->pile);
        return 1.0 / settings_.taps_per_second + visits;
    }
    if (const auto* recipe = conversion.as<conversion::Recipe>()) return _recipe_cost(*recipe->recipe);
    if (const auto* bed = conversion.as<conversion::Bed>()) return _crop_cost(world_.crop_of(*bed), id);
    if (const auto* counter = conversion.as<conversion::Counter>()) return _counter_cost(*counter->counter, id);
    if (const auto* exchange = conversion.as<conversion::Exchange>()) return _exchange_cost(*exchange->offer);
    if (const auto* fishing = conversion.as<conversion::Fishing>()) return _catch_cost(*fishing);
    return kNever;
}

// The result is for one whole run; callers divide it by what the run gives. interval_ turns each
// point of energy into seconds.
double SourceCosts::_run_cost(const WorkTerms& terms, const ItemData& used) {
    double run = static_cast<double>(taps_of_run(terms)) / settings_.taps_per_second +
                 static_cast<double>(energy_cost(terms)) * interval_;
    if (!wears_out(used)) return run + estimate(used.id()) * static_cast<double>(terms.use_count);
    // A tool the player cannot replace yet still works while its pieces last.
    const double piece = estimate(used.id());
    // A tool is charged by the share of its durability one run uses: one costing 100 seconds with
    // a durability of 50 adds 2. The floor of 1 keeps the division valid.
    if (std::isfinite(piece))
        return run + piece / static_cast<double>(std::max<int64_t>(full_durability(used, world_.upgrade_level()), 1));
    return used.count() > 0 ? run : kNever;
}

double SourceCosts::_work_cost(const UseItem& action, const std::string& id) {
    const ItemData* used = world_.item(action.use_id);
    if (action.get_id != id || !used) return kNever;
    const int64_t received = received_amount(action.terms(), world_.upgrade_level());
    if (received <= 0) return kNever;
    return _run_cost(action.terms(), *used) / static_cast<double>(received);
}

// The level of the tool's record shapes the run, and ingredients are paid once per run, then
// spread over the pieces received.
double SourceCosts::_recipe_cost(const CraftItemData& recipe) {
    const ItemData* tool = world_.item(recipe.tool_id);
    if (!tool) return kNever;
    const WorkTerms run = craft_work_terms(recipe, tool->level);
    const CraftTerms terms = craft_terms(recipe);
    if (run.received_count <= 0) return kNever;
    double cost = _run_cost(run, *tool);
    if (!terms.need_no_cost) cost += estimate(recipe.need_id) * static_cast<double>(terms.need_count);
    if (terms.has_second_need) cost += estimate(recipe.need_id_2) * static_cast<double>(terms.need_count_2);
    return cost / static_cast<double>(run.received_count);
}

double SourceCosts::_crop_cost(const Crop& crop, const std::string& id) {
    const int64_t yield = sure_yield(crop, id);
    const double growth = growth_seconds(*crop.plant);
    if (yield <= 0 || !std::isfinite(growth)) return kNever;
    // Planting and harvesting are a tap each; digging is a run of work, on beds that need it.
    double digging = 0.0;
    for (const conversion::Bed* bed : crop.beds) {
        const std::optional<Dig> dig = dig_of(*bed->bed, world_.item(bed->bed->ulepszone_narzedzie));
        const ItemData* tool = dig && dig->needed ? world_.item(dig->tool) : nullptr;
        // One bed that cannot be dug rules out the crop as a whole, because the formula below
        // counts on every bed being planted.
        if (!dig || (dig->needed && !tool)) return kNever;
        if (tool) digging += _run_cost(dig->terms, *tool);
    }
    const auto beds = static_cast<double>(crop.beds.size());
    const double plant = 2.0 / settings_.taps_per_second + digging / beds + estimate(crop.plant->need_seed);
    // Beds grow side by side, so growth is shared among them, while planting is paid per bed. With
    // 4 beds, 120 seconds of growth, a seed worth 5, no digging, 2 taps a second and a yield of 3,
    // a piece costs (1 + 5 + 120 / 4) / 3 = 12 seconds.
    return (plant + growth / beds) / static_cast<double>(yield);
}

// Buying turns coins into pieces and selling turns pieces into coins, so the two branches divide
// by opposite sides of the trade. Selling 5 pieces worth 3 seconds each for 10 coins, with a
// half-second tap, prices a coin at 15.5 / 10 = 1.55 seconds.
double SourceCosts::_counter_cost(const BuySell& counter, const std::string& id) {
    const std::optional<int64_t> coins = counter_price(counter);
    if (!coins || counter.count <= 0) return kNever;
    const double tap = 1.0 / settings_.taps_per_second;
    if (counter.type == BuySell::Type::Buy && counter.item_id == id) {
        return (static_cast<double>(*coins) * estimate(std::string(item_ids::coins)) + tap) /
               static_cast<double>(counter.count);
    }
    if (counter.type == BuySell::Type::Sell && id == item_ids::coins && *coins > 0) {
        return (static_cast<double>(counter.count) * estimate(counter.item_id) + tap) / static_cast<double>(*coins);
    }
    return kNever;
}

double SourceCosts::_exchange_cost(const ExchangeItem& offer) {
    const ItemData* received = world_.item(offer.buy_id);
    const ItemData* paid = world_.item(offer.sell_id);
    if (!received || !paid || offer.otrzymaj_energie) return kNever;
    const ExchangeTerms terms = offer.terms();
    const OfferState state = offer_state(*received);
    if (state == OfferState::owned) return kNever;
    // A one-piece item comes once and alone.
    const int64_t amount =
        state == OfferState::regular ? exchange_received_amount(terms, *paid, world_.upgrade_level()) : 1;
    if (amount <= 0) return kNever;
    double cost = 1.0 / settings_.taps_per_second;
    // Skipping a zero amount matters: infinity times zero is not a number, and _all would then
    // discard an offer that does not ask for that item.
    if (terms.cost_count > 0) cost += estimate(offer.sell_id) * static_cast<double>(terms.cost_count);
    if (terms.cost2_count > 0 && world_.item(offer.sell2_id))
        cost += estimate(offer.sell2_id) * static_cast<double>(terms.cost2_count);
    return cost / static_cast<double>(amount);
}

double SourceCosts::_catch_cost(const conversion::Fishing& fishing) {
    if (fishing.fish->ilosc_otrzymania <= 0) return kNever;
    double cost = settings_.seconds_per_catch;
    // Each catch opens with a cast of the rod, a run of work whose taps the catch's time holds.
    if (fishing.rod) {
        const ItemData* rod = world_.item(fishing.rod->use_id);
        if (!rod) return kNever;
        const WorkTerms cast = fishing.rod->terms();
        // Subtracting the taps leaves the energy and rod wear of the cast. A rod that cannot be
        // had still gives infinity.
        cost += _run_cost(cast, *rod) - static_cast<double>(taps_of_run(cast)) / settings_.taps_per_second;
    }
    return cost / static_cast<double>(fishing.fish->ilosc_otrzymania);
}

// Returns the first match in the order of sources_of; materials that are used up rather than worn
// are passed over.
std::string SourceCosts::missing_tool(const std::string& id) const {
    for (const Conversion* conversion : world_.sources_of(id)) {
        const auto* work = conversion->as<conversion::Work>();
        const ItemData* used = work ? world_.item(work->action->use_id) : nullptr;
        if (used && work->action->get_id == id && is_open(world_.scene_of(*conversion)) && wears_out(*used) &&
            used->count() <= 0) {
            return used->id();
        }
    }
    return {};
}

// Coins only: a counter priced in rubins is no way to the goal.
std::optional<int64_t> SourceCosts::counter_price(const BuySell& counter) const {
    const EconomyItemData* economy = world_.economy(counter.item_id);
    if (!economy || counter.use_rubins) return std::nullopt;
    // The qualifier is needed because the bare name would find this member function instead of the
    // free rule.
    return orvik::counter_price(counter.terms(), economy->price_tier);
}

int64_t SourceCosts::energy_cost(const WorkTerms& terms) const {
    // Measured on scratch records with the game's own rule, so the page follows the rule.
    constexpr int64_t plenty = 1'000'000;
    ItemData used;
    ItemData received;
    ItemData energy;
    used.set_count(plenty);
    energy.set_count(plenty);
    // With both item counts at zero, the length is all that varies, so terms of equal length cost
    // equal energy whatever they use or give.
    finish_work({.use_count = 0, .received_count = 0, .length = terms.length},
                {.used = used, .received = received, .energy = &energy});
    return plenty - energy.count();
}

}  // namespace orvik::balance
