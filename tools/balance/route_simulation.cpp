/*
 * Plays a planned route on the item records and measures the time each step takes. A step builds
 * stages or hands in missions; both ask _have for items, which chooses a source by cost and then
 * works, trades, crafts, fishes, picks or grows, often asking _have again for what that source
 * spends. The records, the clock, the energy and the lists of deferred picks and crops are shared,
 * so the order of calls changes the result. Time goes through _pass, which also brings energy
 * back. What was deferred is settled before a step ends.
 */
#include "tools/balance/route_simulation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/real_text.hpp"
#include "game/backpack/eating_rules.hpp"
#include "game/construction/etap.hpp"
#include "game/construction/manager_etapow.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/crafting/crafting_rules.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/plant_data.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/missions/mission_data.hpp"
#include "game/missions/mission_page_item_data.hpp"
#include "game/missions/mission_reward_rules.hpp"
#include "game/places/place_data.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_effects.hpp"
#include "game/state/item_ids.hpp"
#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/trade/trade_rules.hpp"
#include "game/widgets/show_hide_if_have.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/put_item.hpp"
#include "game/work/use_item.hpp"
#include "game/work/work_rules.hpp"
#include "tools/balance/route_plan.hpp"

namespace orvik::balance {

namespace {

std::string count_text(int64_t count) { return std::to_string(count); }

std::string counted(int64_t count, const std::string& noun) {
    return count_text(count) + " " + noun + (count == 1 ? "" : "s");
}

// The stages of a sequencer, in order. The last one is how the finished building looks.
std::vector<const Etap*> stages_of(const ManagerEtapow& site) {
    std::vector<const Etap*> stages;
    for (const auto& child : site.children()) {
        if (const auto* stage = dynamic_cast<const Etap*>(child.get())) stages.push_back(stage);
    }
    return stages;
}

// What the player must hold for a stage to be shown at all: the items its enclosing show-if-held
// nodes ask for (the farmstead's sites come up only with a barrow). Held, not spent.
std::vector<std::pair<std::string, int64_t>> held_to_show(const Node& stage) {
    std::vector<std::pair<std::string, int64_t>> held;
    // The walk starts at the stage's parent and goes up to the top of the scene. Two enclosing
    // nodes that ask for the same item give two entries, and the caller checks each by itself.
    for (const Node* node = stage.parent(); node; node = node->parent()) {
        const auto* shown = dynamic_cast<const ShowHideIfHave*>(node);
        if (shown && !shown->reverse && !shown->id().empty() && shown->min_count > 0)
            held.emplace_back(shown->id(), shown->min_count);
    }
    return held;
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

// The regeneration a new slot starts with; 0 when it gives none.
double regeneration_interval(const BalanceWorld& world) {
    // Zero switches regeneration off further on: _pass then adds no energy, and _wait_for_energy
    // gives up instead of waiting for points that never come.
    return ItemEffects::regeneration_interval(world.item(std::string(item_ids::energy_regeneration)),
                                              world.item(std::string(item_ids::energy_regeneration_switch)))
        .value_or(0.0);
}

// The records an offer pays and gives, as the offer itself reads them.
std::optional<ExchangeRecords> records_of(const ExchangeItem& offer, const BalanceWorld& world, ItemData* energy) {
    ItemData* received = world.item(offer.buy_id);
    ItemData* paid = world.item(offer.sell_id);
    if (!received || !paid) return std::nullopt;
    // A null second payment stands for an offer that asks for one kind of item; a missing record
    // of the first payment or of the received item has already ended the call.
    ItemData* paid2 = offer.cost2_count > 0 ? world.item(offer.sell2_id) : nullptr;
    return ExchangeRecords{
        .received = *received, .paid = *paid, .paid2 = paid2, .energy = energy, .upgrade_level = world.upgrade_level()};
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here, so
// interval_ and settings_ have to be declared before costs_, which is built from them.
RouteSimulation::RouteSimulation(const BalanceWorld& world, BalanceSettings settings)
    : world_(world),
      settings_(std::move(settings)),
      energy_(world.item(std::string(item_ids::energy))),
      interval_(regeneration_interval(world)),
      costs_(world, settings_, interval_) {
    // The energy figures a new player starts with are copied here, before any play changes the
    // record.
    energy_terms_ = {energy_ ? energy_->count() : 0, energy_ ? energy_->max_count : 0, interval_};
}

void RouteSimulation::_ask(StepReport& step, const std::string& id, int64_t count) {
    // Asking twice for an item adds to its line: 3 and then 5 of the same id show as 8. Lines stay
    // in the order in which the items were first asked for.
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
    if (world_.places().empty()) {
        faults.push_back("no places: data/places.json, the route, holds no PlaceData records");
        return steps;
    }
    std::vector<PlannedStep> plan;
    std::string fault;
    if (!plan_route(world_, plan, fault)) {
        faults.push_back(fault);
        return steps;
    }
    // The ungated places have no step of their own in the plan, so their scenes must be opened to
    // the cost model before the first step is played.
    for (const PlaceData* place : world_.places()) {
        if (!place->has_building_gate() && !place->has_giver_gate()) costs_.open(place->id);
    }
    // A step belongs to the first chapter whose goal buildings are not all put up before it.
    const std::vector<ChapterGoal>& chapters = world_.chapters();
    size_t chapter = 0;
    size_t chapter_buildings_left = chapters.front().built.size();
    for (const PlannedStep& planned : plan) {
        // Growing the vector can move the earlier reports, so this reference and step_ hold good
        // for one turn of the loop. Both play methods set step_ anew before any time is passed.
        StepReport& step = steps.emplace_back();
        step.title = planned.place ? "Open " + planned.place->id : "Put up " + planned.building;
        step.chapter = chapters[chapter].text;
        // The count goes down after the chapter's text is written, so the building that ends a
        // chapter is still reported under it. With goals of 2 and 1 buildings, the second building
        // brings the count to 0 and the next step belongs to the second chapter. The last chapter
        // stays current for whatever follows.
        if (!planned.place && --chapter_buildings_left == 0 && chapter + 1 < chapters.size())
            chapter_buildings_left = chapters[++chapter].built.size();
        const bool played = planned.place ? _play_step(step, planned.place, fault)
                                          : _play_goal_building(step, planned.building, planned.stages, fault);
        // The failed step stays in the list as its last entry, with whatever it had gathered up to
        // the fault.
        if (!played) {
            faults.push_back(step.title + ": " + fault);
            return steps;
        }
        // A place opens after its step is played, so the work that earns the opening cannot use
        // sources that stand behind it.
        if (planned.place) {
            costs_.open(planned.place->id);
            _news(planned.place->id + " opened");
        }
    }
    return steps;
}

// Plays the gates of one place. The gate text is written before anything is played, so a step that
// fails still says what it was trying to meet. The building comes before the giver when the place
// has both.
bool RouteSimulation::_play_step(StepReport& step, const PlaceData* place, std::string& fault) {
    step_ = &step;
    if (place->has_building_gate())
        step.gate = place->open_after_building + ": " + counted(place->open_after_stages, "stage");
    if (place->has_giver_gate()) {
        step.gate += (step.gate.empty() ? "" : "; ") + place->open_after_giver + ": " +
                     counted(place->open_after_missions, "mission");
    }
    if (step.gate.empty()) step.gate = "open from the start";
    if (place->has_building_gate() && !_build(step, place->open_after_building, place->open_after_stages, fault))
        return false;
    if (place->has_giver_gate() && !_missions(step, place->open_after_giver, place->open_after_missions, fault))
        return false;
    return _finish_step(step, fault);
}

bool RouteSimulation::_play_goal_building(StepReport& step, const std::string& id, int64_t stages, std::string& fault) {
    step_ = &step;
    step.gate = id + ": " + counted(stages, "stage");
    if (!_build(step, id, stages, fault)) return false;
    return _finish_step(step, fault);
}

// Brings a building up to the given number of stages, going on from those that earlier steps
// built. If 2 stand and 4 are asked for, the third and fourth are put up; if 2 are asked for,
// nothing is done. The stage count is checked against the scene first, because it is used as an
// index.
bool RouteSimulation::_build(StepReport& step, const std::string& building, int64_t stages, std::string& fault) {
    const Placed<ManagerEtapow> site = world_.building(building);
    if (!site.node) {
        fault = "no play scene holds the building " + building;
        return false;
    }
    const std::vector<const Etap*> all = stages_of(*site.node);
    if (stages > static_cast<int64_t>(all.size())) {
        fault =
            building + " has " + count_text(static_cast<int64_t>(all.size())) + " stages, not " + count_text(stages);
        return false;
    }
    int64_t& done = stages_done_[building];
    // Stage by stage, as the player puts them up: first everything the stage asks for, so that
    // picking and growing can fill the waits, then the stage itself.
    for (; done < stages; ++done) {
        const Etap& stage = *all[static_cast<size_t>(done)];
        bool ok = true;
        auto ask = [&](const std::string& id, int64_t count) {
            // After the first failure the later requests do nothing, which keeps the first fault.
            // Each request is measured against the stock by itself, so two deposits of one item
            // may both lean on the same pieces; _build_stage asks again at each deposit and makes
            // up what the earlier one spent.
            if (!ok || id.empty() || count <= 0) return;
            _ask(step, id, count);
            ok = _have(id, count, true, fault);
        };
        for (const auto& [id, count] : held_to_show(stage)) {
            // Items that must be held are asked for only when the stock falls short, so a tool the
            // player already has does not show among the step's materials.
            if (ok && world_.item(id) && world_.item(id)->count() < count) ask(id, count);
        }
        for_each_stage_action(stage, [&](const Node& node) {
            if (const auto* deposit = dynamic_cast<const PutItem*>(&node)) {
                ask(deposit->id, deposit->need);
            } else if (const auto* offer = dynamic_cast<const ExchangeItem*>(&node); offer && offer->ukoncz_etap) {
                ask(offer->sell_id, offer->cost_count);
                ask(offer->sell2_id, offer->cost2_count);
            }
        });
        // The deferred picks and crops have to be in hand here, as the stage is about to spend
        // them.
        if (!ok || !_drain(fault)) return false;
        _visit(site.scene);
        if (!_build_stage(stage, site.scene, building, fault)) return false;
        _news(building + "'s stage " + count_text(done + 1) + " built");
    }
    return true;
}

// Spends what _build gathered, going through the stage's actions in the same scene order. Nothing
// is deferred now: an item that has run short since is made on the spot. After a fault the
// remaining actions are still visited but left alone.
bool RouteSimulation::_build_stage(const Node& stage, const std::string& scene, const std::string& building,
                                   std::string& fault) {
    bool ok = true;
    for_each_stage_action(stage, [&](const Node& node) {
        if (!ok) return;
        if (const auto* deposit = dynamic_cast<const PutItem*>(&node)) {
            // A deposit takes one piece a tap until it holds what it needs.
            if (deposit->need <= 0) return;
            ok = _have(deposit->id, deposit->need, false, fault);
            if (ok) world_.item(deposit->id)->remove(deposit->need);
            _taps(deposit->need);
        } else if (const auto* offer = dynamic_cast<const ExchangeItem*>(&node); offer && offer->ukoncz_etap) {
            ok = _exchange(*offer, scene, fault);
        } else if (const auto* work = dynamic_cast<const UseItem*>(&node); work && work->ukoncz_etap) {
            ItemData* used = world_.item(work->use_id);
            ItemData* got = world_.item(work->get_id);
            if (!used || !got) {
                fault = building + ": the closing work needs the item records " + work->use_id + " and " + work->get_id;
                ok = false;
                return;
            }
            ok = _work_run(scene, work->name() + " in " + scene, work->terms(), *used, *got, fault);
        }
    });
    return ok;
}

// Hands in missions in two passes. The first asks for the needs of all missions still to do and
// lets picks and crops wait, so that they can fill the energy waits; after the drain the second
// pass takes the missions one by one, makes up what is short, pays the needs and adds the rewards.
// Missions handed in by earlier steps are kept in missions_done_ and not played again.
bool RouteSimulation::_missions(StepReport& step, const std::string& giver_id, int64_t missions, std::string& fault) {
    const MissionData* giver = world_.giver(giver_id);
    if (!giver) {
        fault = "no mission giver " + giver_id + " in data/missions.json";
        return false;
    }
    std::vector<const Node*> pages;
    for (const auto& child : giver->children()) pages.push_back(child.get());
    int64_t& done = missions_done_[giver_id];
    // A giver that does not repeat has one mission a page, so asking for more than that can never
    // be met.
    if (missions > static_cast<int64_t>(pages.size()) && !giver->repeat) {
        fault = giver_id + " gives " + count_text(static_cast<int64_t>(pages.size())) + " missions, not " +
                count_text(missions);
        return false;
    }
    if (pages.empty()) {
        fault = giver_id + " gives no missions";
        return false;
    }
    auto entries = [&](int64_t mission, OrderEntryData::Type type) {
        std::vector<const MissionPageItemData*> found;
        // A repeating giver starts over after its last page: with 3 pages, the mission at index 4
        // uses page 4 % 3 = 1, the second one.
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
        std::vector<std::pair<std::string, int64_t>> asked;
        std::vector<MissionNeed> needs;
        for (const MissionPageItemData* need : entries(done, OrderEntryData::Type::Need)) {
            asked.emplace_back(need->id, need->count);
            needs.push_back({world_.item(need->id), need->count});
        }
        // The needs are gathered together because a reward or a purchase in between may have
        // changed the stock since the first pass.
        if (!_have_all(asked, fault)) return false;
        if (!can_finish_mission(needs)) {
            fault = "a mission of " + giver_id + " asks for an item without a record";
            return false;
        }
        for (const MissionNeed& need : needs) world_.item(need.record->id())->remove(need.count);
        for (const MissionPageItemData* reward : entries(done, OrderEntryData::Type::Reward)) {
            if (ItemData* record = world_.item(reward->id))
                record->add(mission_reward_amount(reward->sell_tier, reward->count, needs));
        }
        _pass(settings_.seconds_per_talk);
        _tally("missions of " + giver_id, 1, 0, "");
        _news("mission " + count_text(done + 1) + " of " + giver_id + " handed in");
    }
    return true;
}

// Ends a step. The drain comes first, since picks and harvests still add time and work lines that
// belong to this step. Clearing the visited scenes makes the next step pay again for its first
// walk to each of them.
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

// Makes sure of `count` pieces of an item. With `deferrable` set, pieces already promised by
// queued picks and crops count as held, and new ones may be queued too; without it the pieces must
// be in the record on return. Say 10 are needed, 4 held and 3 promised. A deferrable call makes 3
// more. The other kind drains the queues first, which brings the record to 7, and then makes 3 at
// once.
bool RouteSimulation::_have(const std::string& id, int64_t count, bool deferrable, std::string& fault) {
    if (id.empty() || count <= 0) return true;
    ItemData* record = world_.item(id);
    if (!record) {
        fault = "no item record " + id;
        return false;
    }
    const int64_t held = record->count() + (deferrable ? _promised(id) : 0);
    if (!deferrable && _promised(id) > 0 && held < count && !_drain(fault)) return false;
    // The record is read again because the drain may have filled it.
    const int64_t lack = count - (deferrable ? held : record->count());
    return lack <= 0 || _make(id, lack, deferrable, fault);
}

// Holds several items at once. Making the second can spend the first, as when both cost coins, so
// the whole list is gone through again until each need is met. The number of rounds is limited,
// since two items that use each other up would otherwise keep it going forever.
bool RouteSimulation::_have_all(const std::vector<std::pair<std::string, int64_t>>& needs, std::string& fault) {
    constexpr int kRounds = 8;
    // The record can be followed without a test because _have has already failed on an id that has
    // none. Empty ids and counts of zero pass, which lets callers hand over an unused second need.
    auto held = [&](const std::pair<std::string, int64_t>& need) {
        return need.first.empty() || need.second <= 0 || world_.item(need.first)->count() >= need.second;
    };
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [id, count] : needs) {
            if (!_have(id, count, false, fault)) return false;
        }
        if (std::all_of(needs.begin(), needs.end(), held)) return true;
    }
    std::string ids;
    for (const auto& [id, count] : needs) ids += (ids.empty() ? "" : ", ") + id;
    fault = "making one of " + ids + " spends another, round after round";
    return false;
}

int64_t RouteSimulation::_promised(const std::string& id) const {
    int64_t promised = 0;
    for (const Pick& pick : picks_) {
        if (pick.pile->id == id) promised += pick.pieces;
    }
    for (const Growing& growing : growing_) {
        if (growing.id == id)
            promised += growing.beds_per_round * (growing.rounds_left + 1) * sure_yield(*growing.crop, id);
    }
    return promised;
}

// Guards against making an item in order to make that same item. making_ holds the ids in progress
// up the call chain, and meeting one of them again sets looped_, which tells _make_by_quickest
// that another source may still work. The id is taken out after a failure as well, so that the
// next attempt can ask for it.
bool RouteSimulation::_make(const std::string& id, int64_t lack, bool deferrable, std::string& fault) {
    if (making_.contains(id)) {
        fault = "making " + id + " needs " + id + " again: the world gives it no other way";
        looped_ = true;
        return false;
    }
    making_.insert(id);
    const bool made = _make_by_quickest(id, lack, deferrable, fault);
    making_.erase(id);
    return made;
}

bool RouteSimulation::_make_by_quickest(const std::string& id, int64_t lack, bool deferrable, std::string& fault) {
    // The quickest source by its cost in seconds per piece, among those that do not need what is
    // being made further up; failing those, among those that need only some of it the player
    // holds already, as a worn tool is bought again from the coins its work is earning.
    std::vector<Source> sources = costs_.sources(id, making_);
    if (sources.empty()) {
        std::set<std::string> lacking;
        // making_ holds this item too by now. Those with pieces in stock are dropped from the set,
        // so the second search allows sources that spend some of them.
        for (const std::string& busy : making_) {
            if (world_.item(busy)->count() <= 0) lacking.insert(busy);
        }
        if (lacking.size() < making_.size()) sources = costs_.sources(id, lacking);
    }
    if (sources.empty()) {
        if (const std::string tool = costs_.missing_tool(id); !tool.empty()) {
            fault = "nothing in the world gives " + tool + " (1 more needed)";
        } else {
            fault = "nothing in the world gives " + id + " (" + count_text(lack) + " more needed)";
        }
        return false;
    }
    // A source that runs into what is being made further up (a worn tool bought again with the
    // coins its own work was to earn) gives way to the next quickest, from what it made so far.
    std::stable_sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.cost < b.cost; });
    ItemData& record = *world_.item(id);
    // A fixed target lets a source that gave way count for what it made: with 2 held and 5 lacking
    // the target is 7, and if the first source stops at 4 the next is asked for 3.
    const int64_t target = record.count() + lack;
    for (const Source& source : sources) {
        looped_ = false;
        if (record.count() >= target) return true;
        if (_make_by(*source.conversion, id, target - record.count(), deferrable, fault)) return true;
        // Another source is tried only after a loop. Any other failure ends the search and keeps
        // its fault.
        if (!looped_) return false;
    }
    return false;
}

// Sends the request to the method for the conversion's kind. Piles and crops are the two kinds
// that can wait when `deferrable` is set; the others are played at once. Crafting and growing take
// the pieces lacking, while the other loops run until the record reaches an absolute target.
bool RouteSimulation::_make_by(const Conversion& chosen, const std::string& id, int64_t lack, bool deferrable,
                               std::string& fault) {
    const std::string& scene = world_.scene_of(chosen);
    ItemData& record = *world_.item(id);
    const int64_t target = record.count() + lack;
    if (const auto* work = chosen.as<conversion::Work>())
        return _make_by_work(*work->action, scene, record, target, fault);
    if (const auto* recipe = chosen.as<conversion::Recipe>()) return _craft(*recipe->recipe, lack, fault);
    if (const auto* bed = chosen.as<conversion::Bed>()) return _grow(world_.crop_of(*bed), id, lack, deferrable, fault);
    if (const auto* counter = chosen.as<conversion::Counter>())
        return _trade(*counter->counter, scene, record, target, fault);
    if (const auto* fishing = chosen.as<conversion::Fishing>()) return _fish(*fishing, scene, record, target, fault);
    if (const auto* pile = chosen.as<conversion::Pile>()) {
        // A queued pick adds nothing to the record yet; until it is drained, _promised reports its
        // pieces.
        const Pick pick{pile->pile, scene, lack};
        if (deferrable) {
            picks_.push_back(pick);
        } else {
            _pick(pick);
        }
        return true;
    }
    if (const auto* exchange = chosen.as<conversion::Exchange>()) {
        // One exchange may give several pieces, so the record can end above the target.
        while (record.count() < target) {
            if (!_exchange(*exchange->offer, scene, fault)) return false;
            _tally("exchange for " + id + " in " + scene, 1, 0, "");
        }
        return true;
    }
    fault = "the route cannot make " + id + " that way";
    return false;
}

bool RouteSimulation::_make_by_work(const UseItem& action, const std::string& scene, ItemData& record, int64_t target,
                                    std::string& fault) {
    ItemData* used = world_.item(action.use_id);
    const std::string label = action.name() + " in " + scene + " (" + action.use_id + " to " + record.id() + ")";
    // The record is tested again before each run, because readying the used item can change the
    // stock as well.
    while (record.count() < target) {
        if (!_work_run(scene, label, action.terms(), *used, record, fault)) return false;
    }
    return true;
}

bool RouteSimulation::_trade(const BuySell& counter, const std::string& scene, ItemData& record, int64_t target,
                             std::string& fault) {
    // The price is taken without a test, so a counter may come here only when the cost model has a
    // price for it. It is read once and holds for all the trades of this call.
    const int64_t price = *costs_.counter_price(counter);
    ItemData& item = *world_.item(counter.item_id);
    ItemData& coins = *world_.item(std::string(item_ids::coins));
    const CounterType type = counter.type;
    while (record.count() < target) {
        const bool buying = type == CounterType::Buy;
        // Buying needs the coins in hand, selling needs the goods. The need is met trade by trade,
        // so the coins for a long row of purchases are not earned all at once beforehand.
        if (!_have(buying ? coins.id() : item.id(), buying ? price : counter.count, false, fault)) return false;
        _visit(scene);
        if (!trade(type, counter.count, price, item, coins, world_.upgrade_level())) {
            fault = "the counter " + counter.name() + " in " + scene + " refuses the trade";
            return false;
        }
        _taps(1);
        _tally((type == CounterType::Buy ? "buy " : "sell ") + counter.item_id + " in " + scene, 1,
               type == CounterType::Buy ? price : counter.count,
               type == CounterType::Buy ? "coins paid" : "pieces sold");
    }
    return true;
}

// Makes one exchange. Both payments are gathered together, as making one can spend the other; an
// offer with no second payment passes its part as a count of zero.
bool RouteSimulation::_exchange(const ExchangeItem& offer, const std::string& scene, std::string& fault) {
    const ExchangeTerms terms = offer.terms();
    if (!_have_all({{offer.sell_id, terms.cost_count}, {offer.sell2_id, terms.cost2_count}}, fault)) return false;
    const std::optional<ExchangeRecords> records = records_of(offer, world_, energy_);
    _visit(scene);
    const ExchangeOutcome outcome = records ? exchange(terms, *records) : ExchangeOutcome::refused;
    // Buying a piece that is sold once is a success as well. A second try at such an offer is told
    // apart from a plain refusal in the fault text.
    if (outcome != ExchangeOutcome::exchanged && outcome != ExchangeOutcome::bought_one_piece) {
        const bool owned = outcome == ExchangeOutcome::already_owned;
        fault = "the offer " + offer.name() + " in " + scene +
                (owned ? " sells its one piece once" : " refuses the exchange");
        return false;
    }
    _taps(1);
    return true;
}

bool RouteSimulation::_fish(const conversion::Fishing& fishing, const std::string& scene, ItemData& record,
                            int64_t target, std::string& fault) {
    // A spot may have no rod, and then it needs no records for one. The records are checked once
    // here, since _catch follows them without a test.
    ItemData* rod = fishing.rod ? world_.item(fishing.rod->use_id) : nullptr;
    ItemData* cast = fishing.rod ? world_.item(fishing.rod->get_id) : nullptr;
    if (fishing.rod && (!rod || !cast)) {
        fault = "the rod " + fishing.rod->name() + " in " + scene + " needs the item records " + fishing.rod->use_id +
                " and " + fishing.rod->get_id;
        return false;
    }
    while (record.count() < target) {
        if (!_catch(fishing, scene, record, fault)) return false;
    }
    return true;
}

bool RouteSimulation::_catch(const conversion::Fishing& fishing, const std::string& scene, ItemData& fish,
                             std::string& fault) {
    _visit(scene);
    double landing = settings_.seconds_per_catch;
    if (fishing.rod) {
        // The cast's taps are part of the catch's time.
        const WorkTerms terms = fishing.rod->terms();
        if (!_work_run(scene, "cast " + fishing.rod->name() + " in " + scene, terms, *world_.item(fishing.rod->use_id),
                       *world_.item(fishing.rod->get_id), fault))
            return false;
        // With 10 seconds a catch, 6 taps a cast and 3 taps a second, 10 - 6 / 3 leaves 8 seconds
        // for the landing. If the cast takes up the whole time, the result is zero or less and
        // _pass ignores it.
        landing -= static_cast<double>(taps_of_run(terms)) / settings_.taps_per_second;
    }
    _pass(landing);
    fish.add(fishing.fish->ilosc_otrzymania);
    _tally("fish " + fish.id() + " in " + scene, 1, 0, "");
    return true;
}

// Finds a fishing spot worth using while the player is short of energy for `run`: one with a rod,
// in an open scene, whose fish can be eaten and gives back more than the cast costs. The result
// also names the counter to buy a rod from when the present one is worn out. No spot means plain
// waiting.
std::optional<RouteSimulation::MealSpot> RouteSimulation::_meal_spot(const WorkTerms& run) const {
    if (!energy_) return std::nullopt;
    std::optional<MealSpot> best;
    int64_t best_gain = 0;
    for (const Conversion* spot : world_.catches()) {
        const auto& fishing = *spot->as<conversion::Fishing>();
        const std::string& scene = world_.scene_of(*spot);
        if (!fishing.rod || !costs_.is_open(scene) || !world_.edible(fishing.fish->otrzymana_ryba())) continue;
        const WorkTerms cast = fishing.rod->terms();
        const ItemData* rod = world_.item(fishing.rod->use_id);
        const ItemData* fish = world_.item(fishing.fish->otrzymana_ryba());
        // A cast no shorter than the run waits as long as the run would.
        if (!rod || !fish || !world_.item(fishing.rod->get_id) || cast.length >= run.length) continue;
        const Conversion* counter = nullptr;
        if (!work_availability(cast, *rod, energy_).items_enough) {
            // A worn-out rod is bought again only with coins in hand: making coins is no way to wait.
            counter = wears_out(*rod) ? _affordable_counter(rod->id()) : nullptr;
            if (!counter) continue;
        }
        // A fish that restores 5, caught 2 at a time with a cast that costs 3, gains 5 * 2 - 3 =
        // 7.
        const int64_t gain = fish->energy_restore * fishing.fish->ilosc_otrzymania - costs_.energy_cost(cast);
        // best_gain starts at zero, so a spot that gives back no more than it costs is never
        // chosen. Of equal spots the first stays.
        if (gain > best_gain) {
            best = MealSpot{&fishing, scene, counter};
            best_gain = gain;
        }
    }
    return best;
}

// Returns the first open counter, in the world's order, that sells the item for no more than the
// coins held; it does not look for the cheapest.
const Conversion* RouteSimulation::_affordable_counter(const std::string& id) const {
    const ItemData* coins = world_.item(std::string(item_ids::coins));
    for (const Conversion* source : world_.sources_of(id)) {
        const auto* counter = source->as<conversion::Counter>();
        if (!counter || counter->counter->type != CounterType::Buy || !costs_.is_open(world_.scene_of(*source)))
            continue;
        const std::optional<int64_t> price = costs_.counter_price(*counter->counter);
        if (price && coins && coins->count() >= *price) return source;
    }
    return nullptr;
}

bool RouteSimulation::_fish_for_energy(const MealSpot& spot) {
    const conversion::Fishing& fishing = *spot.fishing;
    ItemData& fish = *world_.item(fishing.fish->otrzymana_ryba());
    // This fault goes nowhere: when fishing fails, _wait_for_energy falls back to letting time
    // pass, which is no failure of the route.
    std::string fault;
    if (spot.rod_counter) {
        const BuySell& counter = *spot.rod_counter->as<conversion::Counter>()->counter;
        ItemData& rod = *world_.item(counter.item_id);
        // The target is one trade above the present count, so a rod still lying in the stock does
        // not stop the purchase.
        if (!_trade(counter, world_.scene_of(*spot.rod_counter), rod, rod.count() + counter.count, fault)) return false;
    }
    if (!_catch(fishing, spot.scene, fish, fault)) return false;
    // The player eats up to what this catch brought in, so fish gathered earlier for a mission or
    // a stage are not the ones counted on here.
    const int64_t eaten = eat_food(fish, *energy_, fishing.fish->ilosc_otrzymania);
    _taps(eaten);
    _tally("eat " + fish.id() + " from the backpack", eaten, eaten * fish.energy_restore, "energy restored");
    return true;
}

// A tool that wears out needs one piece in hand whatever use_count says, since its runs come off
// its durability; ready_tool then prepares it at the present upgrade level. Other items need the
// full use_count for a run.
bool RouteSimulation::_ready_used(ItemData& used, const WorkTerms& terms, std::string& fault) {
    if (!wears_out(used)) return _have(used.id(), terms.use_count, false, fault);
    if (!_have(used.id(), 1, false, fault)) return false;
    ready_tool(used, world_.upgrade_level());
    return true;
}

// Plays one run of work. The used item comes first, because making or buying it can itself cost
// time and energy; the energy is waited for after that, right before the taps. finish_work then
// changes the records by the game's own rules and returns the pieces counted in the tally.
bool RouteSimulation::_work_run(const std::string& scene, const std::string& label, const WorkTerms& terms,
                                ItemData& used, ItemData& received, std::string& fault) {
    if (!_ready_used(used, terms, fault)) return false;
    _visit(scene);
    if (!_wait_for_energy(terms, used)) {
        fault = "no energy for " + label + ", and it never comes back: no regeneration level is on";
        return false;
    }
    _taps(taps_of_run(terms));
    const int64_t got = finish_work(terms, {.used = used,
                                            .received = received,
                                            .energy = energy_,
                                            .tool_points = world_.item(std::string(item_ids::tool_points)),
                                            .upgrade_level = world_.upgrade_level()});
    // The label carries the taps, the energy and the durability, so runs of one job on different
    // terms get separate lines in the report.
    _tally(label + ", " + count_text(taps_of_run(terms)) + " taps and " + count_text(costs_.energy_cost(terms)) +
               " energy a run" +
               (wears_out(used) ? ", 1 use of " + used.id() + " (" +
                                      count_text(full_durability(used, world_.upgrade_level())) + " a piece)"
                                : ""),
           1, got, "received");
    return true;
}

// Crafts until the lacking pieces are made. Each turn gathers the ingredients, readies the tool,
// checks the stock against the recipe, and then plays the run and settles it. That order matters
// because each of the first two can spend what the other needs.
bool RouteSimulation::_craft(const CraftItemData& recipe, int64_t lack, std::string& fault) {
    ItemData* tool = world_.item(recipe.tool_id);
    ItemData* made = world_.item(recipe.received_id);
    ItemData* need = world_.item(recipe.need_id);
    const CraftTerms terms = craft_terms(recipe);
    ItemData* need_2 = terms.has_second_need ? world_.item(recipe.need_id_2) : nullptr;
    if (!tool || !made || !need || (terms.has_second_need && !need_2)) {
        fault = "the recipe for " + recipe.received_id + " needs the item records of its tool, ingredients and product";
        return false;
    }
    const int64_t target = made->count() + lack;
    // The length and cost of the run follow the tool's level, read once for the whole call.
    const WorkTerms run = craft_work_terms(recipe, tool->level);
    const std::string station = world_.station_of(recipe);
    const std::string scene = world_.station_scene(station);
    while (made->count() < target) {
        // A recipe with one ingredient passes an empty second id, which _have_all takes as met.
        if (!_have_all({{recipe.need_id, terms.need_count},
                        {terms.has_second_need ? recipe.need_id_2 : "", terms.need_count_2}},
                       fault)) {
            return false;
        }
        if (!_ready_used(*tool, run, fault)) return false;
        // The stock is read after the tool is ready, so that it shows what a purchase has left.
        const CraftStock stock{
            .need = need->count(), .need_2 = need_2 ? need_2->count() : 0, .received = made->count()};
        if (received_limit_reached(terms, made->count())) {
            fault = "the recipe for " + recipe.received_id + " stops at " + count_text(terms.received_limit) + " held";
            return false;
        }
        // Buying a fresh tool may have spent ingredients, sold for its price: make them again.
        if (!craft_allowed(terms, stock)) continue;
        if (!_work_run(scene, "craft " + recipe.received_id + " at " + station, run, *tool, *made, fault)) return false;
        finish_craft(terms, {.need = *need,
                             .need_2 = need_2,
                             .received = *made,
                             .bonus_charges = world_.item(std::string(item_ids::bonus_charges))});
        // The insert succeeds once for each recipe, so its news appears with the first piece only.
        if (crafted_.insert(&recipe).second) _news("first " + recipe.received_id + " made at " + station);
    }
    return true;
}

// Plans the rounds and sows the first one at once, so that it grows while other work goes on. With
// 10 lacking, a yield of 3 and 3 beds, 4 plants are needed; 3 fit in a round, which makes 2
// rounds, one of them left after this sowing. Rounds are full, so the harvest gives 18 and not 12.
// The yield and the number of beds are divisors and must be above zero.
bool RouteSimulation::_grow(const Crop& crop, const std::string& id, int64_t lack, bool deferrable,
                            std::string& fault) {
    const int64_t yield = sure_yield(crop, id);
    const int64_t plants = (lack + yield - 1) / yield;
    const int64_t per_round = std::min<int64_t>(plants, static_cast<int64_t>(crop.beds.size()));
    Growing growing{&crop, id, per_round, static_cast<int>((plants + per_round - 1) / per_round) - 1, 0.0};
    if (!_plant(growing, fault)) return false;
    if (deferrable) {
        growing_.push_back(growing);
        return true;
    }
    // The other deferred work is done first, since the time it takes shortens the wait for this
    // crop.
    return _drain(fault) && _harvest(growing, fault);
}

// Sows one round: digs each bed that needs it, gets the seeds, then sets them. A later round
// passes through here again, so its beds are looked at afresh and new seeds are found for it.
bool RouteSimulation::_plant(Growing& growing, std::string& fault) {
    const Crop& crop = *growing.crop;
    const std::string& seed = crop.plant->need_seed;
    for (int64_t b = 0; b < growing.beds_per_round; ++b) {
        const Grzadka& bed = *crop.beds[static_cast<size_t>(b)]->bed;
        const std::optional<Dig> dig = dig_of(bed, world_.item(bed.ulepszone_narzedzie));
        ItemData* tool = dig && dig->needed ? world_.item(dig->tool) : nullptr;
        ItemData* received = dig && dig->needed ? world_.item(dig->received) : nullptr;
        if (!dig || (dig->needed && (!tool || !received))) {
            fault = "the bed " + bed.id + " in " + crop.scene + " cannot be dug";
            return false;
        }
        if (dig->needed && !_work_run(crop.scene, "dig a bed in " + crop.scene, dig->terms, *tool, *received, fault))
            return false;
    }
    if (!_have(seed, growing.beds_per_round, false, fault)) return false;
    // One seed a bed, chosen in its seed picker.
    world_.item(seed)->remove(growing.beds_per_round);
    _visit(crop.scene);
    _taps(growing.beds_per_round);
    // The growth starts after the sowing taps have passed, with the last seed in the ground.
    growing.ready_at = clock_ + growth_seconds(*crop.plant);
    _tally("grow " + growing.id + " in " + crop.scene + " (" + seed + ", " + real_text(growth_seconds(*crop.plant)) +
               " s)",
           growing.beds_per_round, 0, "");
    return true;
}

// Gathers the round in the ground and sows the next until none is left. If other work has already
// carried the clock past ready_at, there is no wait.
bool RouteSimulation::_harvest(Growing& growing, std::string& fault) {
    while (true) {
        if (clock_ < growing.ready_at) _idle(growing.ready_at - clock_, Wait::growth);
        _taps(growing.beds_per_round);
        world_.item(growing.id)->add(growing.beds_per_round * sure_yield(*growing.crop, growing.id));
        // The count is tested before it goes down. With 1 round left, the first harvest sees 1 and
        // plants again, and the second sees 0 and ends, which makes two harvests in all.
        if (growing.rounds_left-- <= 0) return true;
        if (!_plant(growing, fault)) return false;
    }
}

void RouteSimulation::_pick(const Pick& pick) {
    // The piles of a scene refill when the player comes back, so each emptying of them costs a walk.
    double visit_holds = 0.0;
    for (const Conversion* source : world_.sources_of(pick.pile->id)) {
        const auto* pile = source->as<conversion::Pile>();
        // All piles of the item in this scene are emptied on one walk, so their expected sizes are
        // added up.
        if (pile && world_.scene_of(*source) == pick.scene) visit_holds += expected_pile_size(*pile->pile);
    }
    _visit(pick.scene);
    _taps(pick.pieces);
    // Piles of 2.5 and 1.5 hold 4 a visit, so 10 pieces take 3 visits. The first is left to
    // _visit, and the line below passes time for the other 2. The small subtraction keeps a
    // quotient that should be exactly 2 from rounding up to 3.
    const double visits = std::ceil(static_cast<double>(pick.pieces) / visit_holds - 1e-9);
    _pass(settings_.seconds_per_visit * std::max(visits - 1.0, 0.0));
    world_.item(pick.pile->id)->add(pick.pieces);
    _tally("pick " + pick.pile->id + " in " + pick.scene, static_cast<int64_t>(std::max(visits, 1.0)), pick.pieces,
           "picked");
}

// Carries out what was deferred, oldest first. The picks go before the harvests because their
// walking and tapping is time in which the crops grow.
bool RouteSimulation::_drain(std::string& fault) {
    while (!picks_.empty()) {
        const Pick pick = picks_.front();
        picks_.erase(picks_.begin());
        _pick(pick);
    }
    while (!growing_.empty()) {
        Growing growing = growing_.front();
        // The crop leaves the list before it is harvested. Sowing its next round can ask for seeds
        // and so drain again, and that inner drain must not find the same crop.
        growing_.erase(growing_.begin());
        if (!_harvest(growing, fault)) return false;
    }
    return true;
}

// Gets the player enough energy for a run, trying the most useful way first: a queued pick, then a
// catch to eat, then idling. The need is checked again after each, since the time passed may have
// been enough. It returns false when no energy can come back.
bool RouteSimulation::_wait_for_energy(const WorkTerms& terms, const ItemData& used) {
    while (!work_availability(terms, used, energy_).energy_enough) {
        if (!picks_.empty()) {
            const Pick pick = picks_.front();
            picks_.erase(picks_.begin());
            _pick(pick);
            continue;
        }
        if (interval_ <= 0.0 || !energy_) return false;
        if (const std::optional<MealSpot> spot = _meal_spot(terms)) {
            const UseItem& rod = *spot->fishing->rod;
            // The cast must be affordable now, so that fishing does not begin with a wait of its
            // own. Any wait inside it could only turn to a still shorter cast, so the calls cannot
            // nest without end.
            if (work_availability(rod.terms(), *world_.item(rod.use_id), energy_).energy_enough &&
                _fish_for_energy(*spot))
                continue;
        }
        // This waits just for the next point: with an interval of 60 seconds and 45 already
        // carried, 15 seconds. The crops grow meanwhile, as the clock moves too.
        _idle(interval_ - carry_, Wait::energy);
    }
    return true;
}

// Moves the clock, books the time as active play and turns it into energy. The part that does not
// fill an interval stays in carry_: with an interval of 60 and 50 carried, 80 seconds make 130,
// which gives 2 points and leaves 10.
void RouteSimulation::_pass(double seconds) {
    if (seconds <= 0.0) return;
    clock_ += seconds;
    step_->active_seconds += seconds;
    if (interval_ <= 0.0 || !energy_) return;
    carry_ += seconds;
    // Without the small addition, a wait meant to end exactly on an interval could fall a hair
    // short of it through rounding and give no point.
    const auto points = static_cast<int64_t>(std::floor(carry_ / interval_ + 1e-9));
    if (points <= 0) return;
    // For the same reason the rest could come out slightly below zero, so it is held at zero.
    carry_ = std::max(0.0, carry_ - static_cast<double>(points) * interval_);
    // The record keeps energy at its maximum.
    energy_->add(points);
}

// Idle time runs through _pass for its clock and energy, and the active seconds are then put back,
// so each second is booked either as play or as one kind of wait.
void RouteSimulation::_idle(double seconds, Wait kind) {
    const double before = step_->active_seconds;
    _pass(seconds);
    step_->active_seconds = before;
    (kind == Wait::energy ? step_->energy_wait_seconds : step_->growth_wait_seconds) += seconds;
}

void RouteSimulation::_visit(const std::string& scene) {
    // The walk to a scene is paid once a step; coming back to it later in the step costs nothing
    // here.
    if (visited_.insert(scene).second) _pass(settings_.seconds_per_visit);
}

// Runs with the same label share a line, which keeps the unit it was first given, so work counted
// in another unit needs a label of its own.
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
