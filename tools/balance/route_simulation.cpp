#include "tools/balance/route_simulation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/real_text.hpp"
#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/put_item.hpp"
#include "game/work/use_item.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/missions/mission_data.hpp"
#include "game/missions/mission_page_item_data.hpp"
#include "game/places/place_data.hpp"
#include "game/construction/etap.hpp"
#include "game/construction/manager_etapow.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/farming/plant_data.hpp"
#include "game/crafting/crafting_rules.hpp"
#include "game/missions/mission_reward_rules.hpp"
#include "game/trade/trade_rules.hpp"
#include "game/work/work_rules.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_effects.hpp"
#include "game/state/item_ids.hpp"

namespace orvik::balance {

namespace {

WorkTerms terms_of(const UseItem& work) {
    return {.use_count = work.use_count,
            .received_count = work.received_count,
            .received_by_tool_level = work.otrz_z_poziom_narzedzi,
            .length = work.max_progress};
}

std::string count_text(int64_t count) { return std::to_string(count); }

std::string counted(int64_t count, const std::string& noun) { return count_text(count) + " " + noun + (count == 1 ? "" : "s"); }

// The stages of a sequencer, in order. The last one is how the finished building looks.
std::vector<const Etap*> stages_of(const ManagerEtapow& site) {
    std::vector<const Etap*> stages;
    for (const auto& child : site.children()) {
        if (const auto* stage = dynamic_cast<const Etap*>(child.get())) stages.push_back(stage);
    }
    return stages;
}

// What a stage asks of the player: its deposits, its build offers and its closing work, in scene
// order, not looking into a sequencer of its own.
template <class Visit>
void for_each_stage_action(const Node& node, const Visit& visit) {
    for (const auto& child : node.children()) {
        if (dynamic_cast<const ManagerEtapow*>(child.get())) continue;
        visit(*child);
        for_each_stage_action(*child, visit);
    }
}

// The regeneration a new slot starts with: the level's timer while the switch is on.
double regeneration_interval(const BalanceWorld& world) {
    const ItemData* level = world.item(std::string(item_ids::energy_regeneration));
    const ItemData* on = world.item(std::string(item_ids::energy_regeneration_switch));
    const auto levels = static_cast<int64_t>(std::size(ItemEffects::level_intervals));
    if (!level || !on || on->count() <= 0 || level->count() < 1 || level->count() > levels) return 0.0;
    return ItemEffects::level_intervals[level->count() - 1];
}

}  // namespace

RouteSimulation::RouteSimulation(const BalanceWorld& world, BalanceSettings settings)
    : world_(world),
      settings_(std::move(settings)),
      energy_(world.item(std::string(item_ids::energy))),
      interval_(regeneration_interval(world)),
      costs_(world, settings_, interval_) {
    energy_terms_ = {energy_ ? energy_->count() : 0, energy_ ? energy_->max_count : 0, interval_};
}

void RouteSimulation::_ask(StepReport& step, const std::string& id, int64_t count) {
    for (auto& [asked, total] : step.materials) {
        if (asked == id) {
            total += count;
            return;
        }
    }
    step.materials.emplace_back(id, count);
}

std::vector<StepReport> RouteSimulation::run(std::vector<std::string>& faults) {
    std::vector<StepReport> steps;
    const std::vector<const PlaceData*>& places = world_.places();
    if (places.empty()) {
        faults.push_back("no places: data/places.json, the route, holds no PlaceData records");
        return steps;
    }
    std::string fault;
    for (size_t i = 1; i < places.size(); ++i) {
        costs_.open(places[i - 1]->id);
        steps.emplace_back().title = "Open " + places[i]->id;
        if (!_play_step(steps.back(), places[i], fault)) {
            faults.push_back(steps.back().title + ": " + fault);
            return steps;
        }
    }
    costs_.open(places.back()->id);
    // The goal's buildings are a step each: what the player sees ticked off one by one.
    for (const std::string& id : settings_.goal_buildings) {
        steps.emplace_back().title = "Put up " + id;
        if (!_play_goal_building(steps.back(), id, fault)) {
            faults.push_back(steps.back().title + ": " + fault);
            return steps;
        }
    }
    return steps;
}

bool RouteSimulation::_play_step(StepReport& step, const PlaceData* place, std::string& fault) {
    step_ = &step;
    if (place->has_building_gate()) step.gate = place->open_after_building + ": " + counted(place->open_after_stages, "stage");
    if (place->has_giver_gate()) {
        step.gate += (step.gate.empty() ? "" : "; ") + place->open_after_giver + ": " + counted(place->open_after_missions, "mission");
    }
    if (step.gate.empty()) step.gate = "open from the start";
    if (place->has_building_gate() && !_build(step, place->open_after_building, place->open_after_stages, fault)) return false;
    if (place->has_giver_gate() && !_missions(step, place->open_after_giver, place->open_after_missions, fault)) return false;
    return _finish_step(step, fault);
}

bool RouteSimulation::_play_goal_building(StepReport& step, const std::string& id, std::string& fault) {
    step_ = &step;
    const Placed<ManagerEtapow> site = world_.building(id);
    if (!site.node || site.scene != settings_.goal_scene) {
        step.gate = id + ": not in " + settings_.goal_scene;
        fault = "no building " + id + " in scene " + settings_.goal_scene;
        return false;
    }
    // The last stage is the finished look, with nothing to do.
    const auto stages = static_cast<int64_t>(stages_of(*site.node).size());
    step.gate = id + ": " + counted(std::max<int64_t>(stages - 1, 0), "stage");
    if (!_build(step, id, stages - 1, fault)) return false;
    return _finish_step(step, fault);
}

bool RouteSimulation::_build(StepReport& step, const std::string& building, int64_t stages, std::string& fault) {
    const Placed<ManagerEtapow> site = world_.building(building);
    if (!site.node) {
        fault = "no play scene holds the building " + building;
        return false;
    }
    const std::vector<const Etap*> all = stages_of(*site.node);
    if (stages > static_cast<int64_t>(all.size())) {
        fault = building + " has " + count_text(static_cast<int64_t>(all.size())) + " stages, not " + count_text(stages);
        return false;
    }
    int64_t& done = stages_done_[building];
    // First everything the stages ask for, so that picking and growing can fill the waits;
    // then the stages themselves, in their order.
    for (int64_t s = done; s < stages; ++s) {
        bool ok = true;
        auto ask = [&](const std::string& id, int64_t count) {
            if (!ok || id.empty() || count <= 0) return;
            _ask(step, id, count);
            ok = _have(id, count, true, fault);
        };
        for_each_stage_action(*all[static_cast<size_t>(s)], [&](const Node& node) {
            if (const auto* deposit = dynamic_cast<const PutItem*>(&node)) {
                ask(deposit->id, deposit->need);
            } else if (const auto* offer = dynamic_cast<const ExchangeItem*>(&node); offer && offer->ukoncz_etap) {
                ask(offer->sell_id, offer->cost_count);
                ask(offer->sell2_id, offer->cost2_count);
            }
        });
        if (!ok) return false;
    }
    if (!_drain(fault)) return false;
    for (; done < stages; ++done) {
        bool ok = true;
        _visit(site.scene);
        for_each_stage_action(*all[static_cast<size_t>(done)], [&](const Node& node) {
            if (!ok) return;
            if (const auto* deposit = dynamic_cast<const PutItem*>(&node)) {
                if (deposit->need <= 0) return;
                ok = _have(deposit->id, deposit->need, false, fault);
                if (ok) world_.item(deposit->id)->remove(deposit->need);
                _taps(deposit->need);
            } else if (const auto* offer = dynamic_cast<const ExchangeItem*>(&node); offer && offer->ukoncz_etap) {
                ok = _have(offer->sell_id, offer->cost_count, false, fault) && _have(offer->sell2_id, offer->cost2_count, false, fault);
                if (!ok) return;
                if (offer->cost_count > 0) world_.item(offer->sell_id)->remove(offer->cost_count);
                if (offer->cost2_count > 0) world_.item(offer->sell2_id)->remove(offer->cost2_count);
                if (ItemData* got = world_.item(offer->buy_id)) got->add(offer->received_count);
                _taps(1);
            } else if (const auto* work = dynamic_cast<const UseItem*>(&node); work && work->ukoncz_etap) {
                ItemData* used = world_.item(work->use_id);
                ItemData* got = world_.item(work->get_id);
                if (!used || !got) {
                    fault = building + ": the closing work needs the item records " + work->use_id + " and " + work->get_id;
                    ok = false;
                    return;
                }
                ok = _work_run(site.scene, work->name() + " in " + site.scene, terms_of(*work), *used, *got, fault);
            }
        });
        if (!ok) return false;
    }
    return true;
}

bool RouteSimulation::_missions(StepReport& step, const std::string& giver_id, int64_t missions, std::string& fault) {
    const MissionData* giver = world_.giver(giver_id);
    if (!giver) {
        fault = "no mission giver " + giver_id + " in data/missions.json";
        return false;
    }
    std::vector<const Node*> pages;
    for (const auto& child : giver->children()) pages.push_back(child.get());
    int64_t& done = missions_done_[giver_id];
    if (missions > static_cast<int64_t>(pages.size()) && !giver->repeat) {
        fault = giver_id + " gives " + count_text(static_cast<int64_t>(pages.size())) + " missions, not " + count_text(missions);
        return false;
    }
    if (pages.empty()) {
        fault = giver_id + " gives no missions";
        return false;
    }
    auto entries = [&](int64_t mission, OrderEntryData::Type type) {
        std::vector<const MissionPageItemData*> found;
        for (const auto& child : pages[static_cast<size_t>(mission) % pages.size()]->children()) {
            const auto* entry = dynamic_cast<const MissionPageItemData*>(child.get());
            if (entry && entry->type == type) found.push_back(entry);
        }
        return found;
    };
    for (int64_t m = done; m < missions; ++m) {
        for (const MissionPageItemData* need : entries(m, OrderEntryData::Type::Need)) {
            _ask(step, need->id, need->count);
            if (!_have(need->id, need->count, true, fault)) return false;
        }
    }
    if (!_drain(fault)) return false;
    for (; done < missions; ++done) {
        std::vector<MissionNeed> needs;
        for (const MissionPageItemData* need : entries(done, OrderEntryData::Type::Need)) {
            if (!_have(need->id, need->count, false, fault)) return false;
            needs.push_back({world_.item(need->id), need->count});
        }
        for (const MissionNeed& need : needs) const_cast<ItemData*>(need.record)->remove(need.count);
        for (const MissionPageItemData* reward : entries(done, OrderEntryData::Type::Reward)) {
            if (ItemData* record = world_.item(reward->id)) record->add(mission_reward_amount(reward->sell_tier, reward->count, needs));
        }
        _pass(settings_.seconds_per_talk);
        _tally("missions of " + giver_id, 1, 0, "");
    }
    return true;
}

bool RouteSimulation::_finish_step(StepReport& step, std::string& fault) {
    if (!_drain(fault)) return false;
    for (const Tally& tally : tallies_) {
        std::string line = tally.label + ": " + count_text(tally.runs) + (tally.runs == 1 ? " time" : " times");
        if (tally.pieces > 0) line += ", " + count_text(tally.pieces) + " " + tally.unit;
        step.work.push_back(line);
    }
    tallies_.clear();
    visited_.clear();
    return true;
}

bool RouteSimulation::_have(const std::string& id, int64_t count, bool deferrable, std::string& fault) {
    if (id.empty() || count <= 0) return true;
    ItemData* record = world_.item(id);
    if (!record) {
        fault = "no item record " + id;
        return false;
    }
    const int64_t held = record->count() + (deferrable ? _promised(id) : 0);
    if (!deferrable && _promised(id) > 0 && held < count && !_drain(fault)) return false;
    const int64_t lack = count - (deferrable ? held : record->count());
    return lack <= 0 || _make(id, lack, deferrable, fault);
}

int64_t RouteSimulation::_promised(const std::string& id) const {
    int64_t promised = 0;
    for (const Pick& pick : picks_) {
        if (pick.pile.node->id == id) promised += pick.pieces;
    }
    for (const Growing& growing : growing_) {
        if (growing.id == id) promised += growing.plants_per_round * (growing.rounds_left + 1) * sure_yield(*growing.crop, id);
    }
    return promised;
}

bool RouteSimulation::_make(const std::string& id, int64_t lack, bool deferrable, std::string& fault) {
    if (making_.contains(id)) {
        fault = "making " + id + " needs " + id + " again: the world gives it no other way";
        return false;
    }
    making_.insert(id);
    const bool made = _make_by_quickest(id, lack, deferrable, fault);
    making_.erase(id);
    return made;
}

bool RouteSimulation::_make_by_quickest(const std::string& id, int64_t lack, bool deferrable, std::string& fault) {
    // The quickest source by its cost in seconds per piece, among those that do not need what is
    // being made further up.
    const std::vector<Source> sources = costs_.sources(id, making_);
    const auto quickest = std::min_element(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.cost < b.cost; });
    const Source::Kind best = quickest == sources.end() || !std::isfinite(quickest->cost) ? Source::Kind::none : quickest->kind;
    const void* chosen = best == Source::Kind::none ? nullptr : quickest->source;
    ItemData& record = *world_.item(id);
    const int64_t target = record.count() + lack;
    switch (best) {
    case Source::Kind::none:
        if (const std::string tool = costs_.missing_tool(id); !tool.empty()) {
            fault = "nothing in the world gives " + tool + " (1 more needed)";
        } else {
            fault = "nothing in the world gives " + id + " (" + count_text(lack) + " more needed)";
        }
        return false;
    case Source::Kind::work: {
        const auto& work = *static_cast<const Placed<UseItem>*>(chosen);
        ItemData* used = world_.item(work.node->use_id);
        const std::string label = work.node->name() + " in " + work.scene + " (" + work.node->use_id + " to " + id + ")";
        while (record.count() < target) {
            if (!_work_run(work.scene, label, terms_of(*work.node), *used, record, fault)) return false;
        }
        return true;
    }
    case Source::Kind::pile: {
        const auto& pile = *static_cast<const Placed<GrabItem>*>(chosen);
        const Pick pick{pile, lack};
        if (deferrable) {
            picks_.push_back(pick);
        } else {
            _pick(pick);
        }
        return true;
    }
    case Source::Kind::recipe:
        return _craft(*static_cast<const CraftItemData*>(chosen), lack, fault);
    case Source::Kind::crop:
        return _grow(*static_cast<const Crop*>(chosen), id, lack, deferrable, fault);
    case Source::Kind::buy:
    case Source::Kind::sell: {
        const auto& counter = *static_cast<const Placed<BuySell>*>(chosen);
        const BuySell& c = *counter.node;
        const int64_t price = *costs_.counter_price(c);
        ItemData& item = *world_.item(c.item_id);
        ItemData& coins = *world_.item(std::string(item_ids::coins));
        const CounterType type = best == Source::Kind::buy ? CounterType::Buy : CounterType::Sell;
        while (record.count() < target) {
            if (!_have(type == CounterType::Buy ? coins.id() : item.id(), type == CounterType::Buy ? price : c.count, false, fault)) return false;
            _visit(counter.scene);
            if (!trade(type, c.count, price, item, coins, world_.upgrade_level())) {
                fault = "the counter " + c.name() + " in " + counter.scene + " refuses the trade";
                return false;
            }
            _taps(1);
            _tally((type == CounterType::Buy ? "buy " : "sell ") + c.item_id + " in " + counter.scene, 1,
                   type == CounterType::Buy ? price : c.count, type == CounterType::Buy ? "coins paid" : "pieces sold");
        }
        return true;
    }
    case Source::Kind::exchange: {
        const auto& exchange = *static_cast<const Placed<ExchangeItem>*>(chosen);
        const ExchangeItem& e = *exchange.node;
        while (record.count() < target) {
            if (!_have(e.sell_id, e.cost_count, false, fault) || !_have(e.sell2_id, e.cost2_count, false, fault)) return false;
            if (e.cost_count > 0) world_.item(e.sell_id)->remove(e.cost_count);
            if (e.cost2_count > 0) world_.item(e.sell2_id)->remove(e.cost2_count);
            record.add(e.received_count);
            _visit(exchange.scene);
            _taps(1);
            _tally("exchange for " + id + " in " + exchange.scene, 1, 0, "");
        }
        return true;
    }
    case Source::Kind::fish: {
        const auto& spot = *static_cast<const Placed<LowienieRyb>*>(chosen);
        while (record.count() < target) {
            _visit(spot.scene);
            _pass(settings_.seconds_per_catch);
            record.add(spot.node->ilosc_otrzymania);
            _tally("fish " + id + " in " + spot.scene, 1, 0, "");
        }
        return true;
    }
    }
    return false;
}

bool RouteSimulation::_work_run(const std::string& scene, const std::string& label, const WorkTerms& terms, ItemData& used,
                                ItemData& received, std::string& fault) {
    if (wears_out(used)) {
        if (!_have(used.id(), 1, false, fault)) return false;
        ready_tool(used, world_.upgrade_level());
    } else if (!_have(used.id(), terms.use_count, false, fault)) {
        return false;
    }
    _visit(scene);
    if (!_wait_for_energy(terms, used)) {
        fault = "no energy for " + label + ", and it never comes back: no regeneration level is on";
        return false;
    }
    _taps(terms.length);
    const int64_t got = finish_work(terms, {.used = used,
                                             .received = received,
                                             .energy = energy_,
                                             .tool_points = world_.item(std::string(item_ids::tool_points)),
                                             .upgrade_level = world_.upgrade_level()});
    _tally(label + ", " + count_text(terms.length) + " taps and " + count_text(costs_.energy_cost(terms.length)) + " energy a run" +
               (wears_out(used) ? ", 1 use of " + used.id() + " (" + count_text(full_durability(used, world_.upgrade_level())) + " a piece)" : ""),
           1, got, "received");
    return true;
}

bool RouteSimulation::_craft(const CraftItemData& recipe, int64_t lack, std::string& fault) {
    ItemData* tool = world_.item(recipe.tool_id);
    ItemData* made = world_.item(recipe.received_id);
    if (!tool || !made) {
        fault = "the recipe for " + recipe.received_id + " needs the item records " + recipe.tool_id + " and " + recipe.received_id;
        return false;
    }
    const int64_t target = made->count() + lack;
    const WorkTerms terms{.use_count = 1, .received_count = recipe.received_count, .length = craft_length(recipe.max_progress, tool->level)};
    const std::string station = world_.station_of(recipe);
    while (made->count() < target) {
        if (!_have(recipe.need_id, recipe.need_count, false, fault)) return false;
        if (!recipe.need_id_2.empty() && !_have(recipe.need_id_2, recipe.need_count_2, false, fault)) return false;
        if (!recipe.need_no_cost) world_.item(recipe.need_id)->remove(recipe.need_count);
        if (!recipe.need_id_2.empty()) world_.item(recipe.need_id_2)->remove(recipe.need_count_2);
        if (!_work_run(world_.station_scene(station), "craft " + recipe.received_id + " at " + station, terms, *tool, *made, fault)) return false;
    }
    return true;
}

bool RouteSimulation::_grow(const Crop& crop, const std::string& id, int64_t lack, bool deferrable, std::string& fault) {
    const int64_t yield = sure_yield(crop, id);
    const int64_t plants = (lack + yield - 1) / yield;
    const int64_t per_round = std::min<int64_t>(plants, crop.beds);
    Growing growing{&crop, id, per_round, static_cast<int>((plants + per_round - 1) / per_round) - 1, 0.0};
    if (!_have(crop.plant->need_seed, per_round, false, fault)) return false;
    world_.item(crop.plant->need_seed)->remove(per_round);
    _visit(crop.scene);
    _taps(per_round * (crop.dig_taps + 1));
    growing.ready_at = clock_ + growth_seconds(*crop.plant);
    _tally("grow " + id + " in " + crop.scene + " (" + crop.plant->need_seed + ", " + real_text(growth_seconds(*crop.plant)) + " s)",
           per_round, 0, "");
    if (deferrable) {
        growing_.push_back(growing);
        return true;
    }
    return _drain(fault) && _harvest(growing, fault);
}

bool RouteSimulation::_harvest(Growing& growing, std::string& fault) {
    const Crop& crop = *growing.crop;
    while (true) {
        if (clock_ < growing.ready_at) _idle(growing.ready_at - clock_, Wait::growth);
        _taps(growing.plants_per_round);
        world_.item(growing.id)->add(growing.plants_per_round * sure_yield(crop, growing.id));
        if (growing.rounds_left-- <= 0) return true;
        if (!_have(crop.plant->need_seed, growing.plants_per_round, false, fault)) return false;
        world_.item(crop.plant->need_seed)->remove(growing.plants_per_round);
        _taps(growing.plants_per_round * (crop.dig_taps + 1));
        growing.ready_at = clock_ + growth_seconds(*crop.plant);
        _tally("grow " + growing.id + " in " + crop.scene + " (" + crop.plant->need_seed + ", " + real_text(growth_seconds(*crop.plant)) + " s)",
               growing.plants_per_round, 0, "");
    }
}

void RouteSimulation::_pick(const Pick& pick) {
    // The piles of a scene refill when the player comes back, so each emptying of them costs a walk.
    int64_t capacity = 0;
    for (const Placed<GrabItem>& pile : world_.piles()) {
        if (pile.scene == pick.pile.scene && pile.node->id == pick.pile.node->id) capacity += std::max<int64_t>(pile.node->max_count, 1);
    }
    _visit(pick.pile.scene);
    _taps(pick.pieces);
    _pass(settings_.seconds_per_visit * static_cast<double>((pick.pieces - 1) / capacity));
    world_.item(pick.pile.node->id)->add(pick.pieces);
    _tally("pick " + pick.pile.node->id + " in " + pick.pile.scene, 1, pick.pieces, "picked");
}

bool RouteSimulation::_drain(std::string& fault) {
    while (!picks_.empty()) {
        const Pick pick = picks_.front();
        picks_.erase(picks_.begin());
        _pick(pick);
    }
    while (!growing_.empty()) {
        Growing growing = growing_.front();
        growing_.erase(growing_.begin());
        if (!_harvest(growing, fault)) return false;
    }
    return true;
}

bool RouteSimulation::_wait_for_energy(const WorkTerms& terms, const ItemData& used) {
    while (!work_availability(terms, used, energy_).energy_enough) {
        if (!picks_.empty()) {
            const Pick pick = picks_.front();
            picks_.erase(picks_.begin());
            _pick(pick);
            continue;
        }
        if (interval_ <= 0.0 || !energy_) return false;
        _idle(interval_ - carry_, Wait::energy);
    }
    return true;
}

void RouteSimulation::_pass(double seconds) {
    if (seconds <= 0.0) return;
    clock_ += seconds;
    step_->active_seconds += seconds;
    if (interval_ <= 0.0 || !energy_) return;
    carry_ += seconds;
    const auto points = static_cast<int64_t>(std::floor(carry_ / interval_ + 1e-9));
    if (points <= 0) return;
    carry_ = std::max(0.0, carry_ - static_cast<double>(points) * interval_);
    const int64_t room = energy_->max_count > 0 ? std::max<int64_t>(energy_->max_count - energy_->count(), 0) : points;
    energy_->add(std::min(points, room));
}

void RouteSimulation::_idle(double seconds, Wait kind) {
    const double before = step_->active_seconds;
    _pass(seconds);
    step_->active_seconds = before;
    (kind == Wait::energy ? step_->energy_wait_seconds : step_->growth_wait_seconds) += seconds;
}

void RouteSimulation::_visit(const std::string& scene) {
    if (visited_.insert(scene).second) _pass(settings_.seconds_per_visit);
}

void RouteSimulation::_tally(const std::string& label, int64_t runs, int64_t pieces, const std::string& unit) {
    for (Tally& tally : tallies_) {
        if (tally.label == label) {
            tally.runs += runs;
            tally.pieces += pieces;
            return;
        }
    }
    tallies_.push_back({label, runs, pieces, unit});
}

}  // namespace orvik::balance
