#include "tools/balance/source_costs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/use_item.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/farming/plant_data.hpp"
#include "game/crafting/crafting_rules.hpp"
#include "game/trade/trade_rules.hpp"
#include "game/work/work_rules.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_ids.hpp"

namespace orvik::balance {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

// The pieces of `id` a harvest gives for sure: its drop table's fixed counts.
int64_t sure_yield(const Crop& crop, const std::string& id) {
    if (!crop.harvest) return 0;
    int64_t sure = 0;
    for (const auto& child : crop.harvest->children()) {
        const auto* drop = dynamic_cast<const DropItemData*>(child.get());
        if (drop && drop->id == id) sure += drop->always_count();
    }
    return sure;
}

double growth_seconds(const PlantData& plant) {
    if (plant.speed <= 0.0) return kNever;
    return std::ceil(1.0 / plant.speed - 1e-9) * DaneRosliny::grow_interval;
}

SourceCosts::SourceCosts(const BalanceWorld& world, const BalanceSettings& settings, double energy_interval)
    : world_(world), settings_(settings), interval_(energy_interval) {}

void SourceCosts::open(const std::string& scene) {
    // What is quickest changes with every place that opens.
    if (open_.insert(scene).second) estimates_.clear();
}

std::vector<Source> SourceCosts::sources(const std::string& id, const std::set<std::string>& busy) {
    estimating_ = busy;
    estimating_.insert(id);
    // Costs kept from earlier may run through what is busy now: work them out afresh.
    fresh_ = !busy.empty();
    std::vector<Source> found = _all(id);
    fresh_ = false;
    estimating_.clear();
    return found;
}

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
    std::vector<Source> sources;
    const double tap = 1.0 / settings_.taps_per_second;
    auto run_cost = [&](int64_t length) {
        return static_cast<double>(length) * tap + static_cast<double>(energy_cost(length)) * interval_;
    };
    for (const Placed<UseItem>& work : world_.works()) {
        const ItemData* used = world_.item(work.node->use_id);
        if (work.node->get_id != id || !used || !open_.contains(work.scene)) continue;
        double run = run_cost(work.node->max_progress);
        if (wears_out(*used)) {
            // A tool the player cannot replace yet still works while its pieces last.
            const double piece = estimate(used->id());
            if (std::isfinite(piece)) {
                run += piece / static_cast<double>(std::max<int64_t>(full_durability(*used, world_.upgrade_level()), 1));
            } else if (used->count() <= 0) {
                continue;  // none held and none to be had
            }
        } else {
            run += estimate(used->id()) * static_cast<double>(work.node->use_count);
        }
        sources.push_back({Source::Kind::work, &work, run / work.node->received_count});
    }
    for (const Placed<GrabItem>& pile : world_.piles()) {
        if (pile.node->id != id || !open_.contains(pile.scene)) continue;
        sources.push_back({Source::Kind::pile, &pile, tap + settings_.seconds_per_visit / static_cast<double>(std::max<int64_t>(pile.node->max_count, 1))});
    }
    for (const CraftItemData* recipe : world_.recipes()) {
        const ItemData* tool = world_.item(recipe->tool_id);
        if (recipe->received_id != id || recipe->received_count <= 0 || !tool || !open_.contains(world_.station_scene(world_.station_of(*recipe)))) continue;
        double run = run_cost(craft_length(recipe->max_progress, tool->level));
        if (!recipe->need_no_cost) run += estimate(recipe->need_id) * static_cast<double>(recipe->need_count);
        if (!recipe->need_id_2.empty()) run += estimate(recipe->need_id_2) * static_cast<double>(recipe->need_count_2);
        sources.push_back({Source::Kind::recipe, recipe, run / static_cast<double>(recipe->received_count)});
    }
    for (const Crop& crop : world_.crops()) {
        const int64_t yield = sure_yield(crop, id);
        if (yield <= 0 || crop.beds <= 0 || !open_.contains(crop.scene)) continue;
        const double plant = static_cast<double>(crop.dig_taps + 2) * tap + estimate(crop.plant->need_seed);
        sources.push_back({Source::Kind::crop, &crop, (plant + growth_seconds(*crop.plant) / crop.beds) / static_cast<double>(yield)});
    }
    for (const Placed<BuySell>& counter : world_.counters()) {
        const BuySell& c = *counter.node;
        const std::optional<int64_t> coins = counter_price(c);
        if (!coins || c.count <= 0 || !open_.contains(counter.scene)) continue;
        if (c.type == BuySell::Type::Buy && c.item_id == id) {
            sources.push_back({Source::Kind::buy, &counter, (static_cast<double>(*coins) * estimate(std::string(item_ids::coins)) + tap) / static_cast<double>(c.count)});
        } else if (c.type == BuySell::Type::Sell && id == item_ids::coins && *coins > 0) {
            sources.push_back({Source::Kind::sell, &counter, (static_cast<double>(c.count) * estimate(c.item_id) + tap) / static_cast<double>(*coins)});
        }
    }
    for (const Placed<ExchangeItem>& exchange : world_.exchanges()) {
        const ExchangeItem& e = *exchange.node;
        if (e.buy_id != id || e.received_count <= 0 || e.otrzymaj_energie || !open_.contains(exchange.scene)) continue;
        double cost = tap;
        if (e.cost_count > 0) cost += estimate(e.sell_id) * static_cast<double>(e.cost_count);
        if (e.cost2_count > 0) cost += estimate(e.sell2_id) * static_cast<double>(e.cost2_count);
        sources.push_back({Source::Kind::exchange, &exchange, cost / static_cast<double>(e.received_count)});
    }
    for (const Placed<LowienieRyb>& spot : world_.fishing()) {
        if (spot.node->otrzymana_ryba() != id || spot.node->ilosc_otrzymania <= 0 || !open_.contains(spot.scene)) continue;
        sources.push_back({Source::Kind::fish, &spot, settings_.seconds_per_catch / static_cast<double>(spot.node->ilosc_otrzymania)});
    }
    return sources;
}

std::string SourceCosts::missing_tool(const std::string& id) const {
    for (const Placed<UseItem>& work : world_.works()) {
        const ItemData* used = world_.item(work.node->use_id);
        if (work.node->get_id == id && used && open_.contains(work.scene) && wears_out(*used) && used->count() <= 0) return used->id();
    }
    return {};
}

// Coins only: a counter priced in rubins is no way to the goal.
std::optional<int64_t> SourceCosts::counter_price(const BuySell& counter) const {
    const EconomyItemData* price = world_.economy(counter.item_id);
    if (!price || counter.use_rubins) return std::nullopt;
    return orvik::counter_price({.count = counter.count, .price_tier = counter.price_tier}, price->price_tier);
}

int64_t SourceCosts::energy_cost(int64_t length) const {
    // Measured on scratch records with the game's own rule, so the page follows the rule.
    constexpr int64_t plenty = 1'000'000;
    ItemData used;
    ItemData received;
    ItemData energy;
    used.set_count(plenty);
    energy.set_count(plenty);
    finish_work({.use_count = 0, .received_count = 0, .length = length}, {.used = used, .received = received, .energy = &energy});
    return plenty - energy.count();
}

}  // namespace orvik::balance
