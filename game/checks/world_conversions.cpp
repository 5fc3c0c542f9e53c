/*
 * Turns scene nodes into conversions, each saying which items some act takes and gives. Most are
 * made as the walk meets their node, and the entries of one order or mission page are merged under
 * their parent. Beds and plants are set aside, because what a bed can grow depends on seed records
 * that may come in a later scene; `conversions` pairs them once all scenes have been collected.
 * The conversions point at the nodes they came from, so the scenes must outlive their use.
 */
#include "game/checks/world_conversions.hpp"

#include <algorithm>

#include "engine/content_check.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/plant_data.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/fishing/manager_lowienia.hpp"
#include "game/missions/mission_page_item_data.hpp"
#include "game/notice_board/notice_board_item_data.hpp"
#include "game/shop/purchase_item_data.hpp"
#include "game/state/item_ids.hpp"
#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/put_item.hpp"
#include "game/work/use_item.hpp"

namespace orvik {

namespace {

Conversion::Take take_at(const std::string& id, const std::string& file, const Node& node, const Node& top,
                         const char* setting) {
    return {id, ContentError{file, path_in_scene(node, top), "setting \"" + std::string(setting) + "\""}};
}

// Gives hold no amounts, only which items come out, so an order that rewards one item in two
// entries lists it once. An empty id adds nothing.
void give(Conversion& conversion, const std::string& id) {
    if (!id.empty() && !conversion.gives_item(id)) conversion.gives.push_back(id);
}

template <class T>
const T* ancestor_of(const Node& node, const Node& top) {
    // Tests the parents of `node`, nearest first, up to and including `top`, but not `node`
    // itself. Nothing above `top` is looked at.
    for (const Node* up = &node; up && up != &top; up = up->parent()) {
        if (const auto* found = dynamic_cast<const T*>(up->parent())) return found;
    }
    return nullptr;
}

void collect_ids(const Node& node, std::vector<std::string>& ids) {
    if (const auto* entry = dynamic_cast<const DropItemData*>(&node); entry && !entry->id.empty())
        ids.push_back(entry->id);
    for (const auto& child : node.children()) collect_ids(*child, ids);
}

// The action of the scene whose finish opens the spot, by the scene's connection.
const UseItem* rod_of(const ManagerLowienia& spot, const Node& node) {
    if (const auto* action = dynamic_cast<const UseItem*>(&node); action && action->ukonczone.connected_to(spot))
        return action;
    for (const auto& child : node.children()) {
        // The search goes depth first, so of several connected actions the first in tree order is
        // taken.
        if (const UseItem* rod = rod_of(spot, *child)) return rod;
    }
    return nullptr;
}

}  // namespace

// A new kind of source counts as play unless it is named here.
bool Conversion::is_play() const { return !as<conversion::Pack>() && !as<conversion::StartingStock>(); }

bool Conversion::gives_item(std::string_view id) const {
    return std::find(gives.begin(), gives.end(), id) != gives.end();
}

// The returned view covers what this scene added and holds only until the next `collect`, which
// may move the vector. Conversions of beds are not in it, as they are made only in `conversions`.
std::span<const Conversion> WorldConversions::collect(const std::string& file, const Node& top) {
    const size_t first = conversions_.size();
    SceneBeds beds;
    beds.file = file;
    _visit(file, top, top, beds);
    // The position marks where the scene's beds belong, right after its own conversions: if those
    // took indices 4 to 6, it is 7.
    beds.position = conversions_.size();
    // Beds are paired only with plants of their own scene, so a scene lacking either has nothing
    // to keep.
    if (!beds.beds.empty() && !beds.plants.empty()) beds_.push_back(std::move(beds));
    order_conversions_.clear();
    return std::span<const Conversion>(conversions_).subspan(first);
}

// The reference lasts only until the next `_add`, which may move the vector, so one conversion
// must be filled before another is added.
Conversion& WorldConversions::_add(ConversionSource source, const std::string& file) {
    return conversions_.emplace_back(Conversion{.source = source, .file = file, .takes = {}, .gives = {}});
}

void WorldConversions::_visit(const std::string& file, const Node& node, const Node& top, SceneBeds& beds) {
    auto need = [&](Conversion& conversion, const std::string& id, const char* setting) {
        if (!id.empty()) conversion.takes.push_back(take_at(id, file, node, top, setting));
    };
    if (const auto* action = dynamic_cast<const UseItem*>(&node)) {
        Conversion& work = _add(conversion::Work{action}, file);
        need(work, action->use_id, "use_id");
        give(work, action->get_id);
        // Every run of work also earns a tool point.
        give(work, std::string(item_ids::tool_points));
    } else if (const auto* offer = dynamic_cast<const ExchangeItem*>(&node)) {
        Conversion& exchange = _add(conversion::Exchange{offer}, file);
        // A cost with a count of zero takes nothing even if its item is named, but the exchange
        // itself is still recorded.
        if (offer->cost_count > 0) need(exchange, offer->sell_id, "sell_id");
        if (offer->cost2_count > 0) need(exchange, offer->sell2_id, "sell2_id");
        // With `otrzymaj_energie` set the exchange gives energy and `buy_id` is ignored.
        give(exchange, offer->otrzymaj_energie ? std::string(item_ids::energy) : offer->buy_id);
    } else if (const auto* counter = dynamic_cast<const BuySell*>(&node)) {
        Conversion& trade = _add(conversion::Counter{counter}, file);
        const std::string money(counter->use_rubins ? item_ids::rubins : item_ids::coins);
        if (counter->type == BuySell::Type::Buy) {
            // The place points at the setting that decides the currency: `use_rubins` when it is
            // set, otherwise `type`.
            need(trade, money, counter->use_rubins ? "use_rubins" : "type");
            give(trade, counter->item_id);
        } else {
            need(trade, counter->item_id, "item_id");
            give(trade, money);
        }
    } else if (const auto* pile = dynamic_cast<const GrabItem*>(&node)) {
        give(_add(conversion::Pile{pile}, file), pile->id);
    } else if (const auto* deposit = dynamic_cast<const PutItem*>(&node)) {
        // The conversion is added only inside the condition, so a deposit that needs nothing
        // leaves no empty entry.
        if (deposit->need > 0) need(_add(conversion::Deposit{deposit}, file), deposit->id, "id");
    } else if (const auto* bed = dynamic_cast<const Grzadka*>(&node)) {
        PlacedBed placed{.bed = bed, .offer = seed_offer_of_bed(bed->seed_type), .dig = {}};
        // Without a digging tool `dig` stays empty, and growing takes the seed alone.
        if (!bed->bez_kopania && !bed->narzedzie_do_kopania.empty()) {
            placed.dig.push_back(take_at(bed->narzedzie_do_kopania, file, node, top, "narzedzie_do_kopania"));
        }
        beds.beds.push_back(std::move(placed));
    } else if (const auto* plant = dynamic_cast<const PlantData*>(&node)) {
        PlacedPlant placed{
            .plant = plant, .seed = take_at(plant->need_seed, file, node, top, "need_seed"), .harvest = {}};
        // Takes the drop entries at any depth under the plant. The walk meets them again later,
        // and the DropItemData branch passes over them.
        collect_ids(node, placed.harvest);
        beds.plants.push_back(std::move(placed));
    } else if (const auto* fish = dynamic_cast<const LowienieRyb*>(&node)) {
        const ManagerLowienia* spot = ancestor_of<ManagerLowienia>(node, top);
        // A fish with no ManagerLowienia above it has no rod either, and its conversion takes
        // nothing.
        const UseItem* rod = spot ? rod_of(*spot, top) : nullptr;
        Conversion& catching = _add(conversion::Fishing{spot, fish, rod}, file);
        // The rod is another node than the one being visited, so `need` would name the wrong
        // place.
        if (rod && !rod->use_id.empty()) catching.takes.push_back(take_at(rod->use_id, file, *rod, top, "use_id"));
        give(catching, fish->otrzymana_ryba());
    } else if (const auto* entry = dynamic_cast<const DropItemData*>(&node)) {
        // A plant's entries are its harvest, given by its beds.
        if (!ancestor_of<PlantData>(node, top)) give(_add(conversion::Drop{entry}, file), entry->id);
    } else if (const auto* recipe = dynamic_cast<const CraftItemData*>(&node)) {
        Conversion& craft = _add(conversion::Recipe{recipe}, file);
        // The tool has no count and is taken whenever it is named, while the two ingredients also
        // need a count above zero.
        need(craft, recipe->tool_id, "tool_id");
        if (recipe->need_count > 0) need(craft, recipe->need_id, "need_id");
        if (recipe->need_count_2 > 0) need(craft, recipe->need_id_2, "need_id_2");
        give(craft, recipe->received_id);
    } else if (const auto* order_entry = dynamic_cast<const OrderEntryData*>(&node)) {
        // The entries of one mission page or order set make one conversion: its rewards for its needs.
        auto [at, fresh] = order_conversions_.try_emplace(node.parent(), conversions_.size());
        // The index was stored before the conversion exists, so it equals the place `_add` is
        // about to fill. With 5 conversions so far, the first entry of a page stores 5 and adds
        // the conversion; the next entry finds 5 and fills the same one.
        if (fresh) {
            if (dynamic_cast<const MissionPageItemData*>(order_entry)) {
                _add(conversion::Mission{node.parent()}, file);
            } else {
                _add(conversion::Order{node.parent()}, file);
            }
        }
        Conversion& order = conversions_[at->second];
        if (order_entry->type == OrderEntryData::Type::Need) {
            need(order, order_entry->id, "id");
        } else {
            give(order, order_entry->id);
        }
    } else if (const auto* pack = dynamic_cast<const PurchaseItemData*>(&node)) {
        give(_add(conversion::Pack{pack}, file), pack->item_id);
    } else if (const auto* record = dynamic_cast<const ItemData*>(&node)) {
        // One record can make two conversions: a food the player starts with is both a starting
        // stock and a meal.
        if (record->count() > 0) give(_add(conversion::StartingStock{record}, file), record->id());
        if (record->energy_restore > 0) {
            Conversion& meal = _add(conversion::Meal{record}, file);
            meal.takes.push_back(take_at(record->id(), file, node, top, "energy_restore"));
            give(meal, std::string(item_ids::energy));
        }
        if (record->max_durability > 0) wearing_.insert(record->id());
        // Traits are kept for every record, seed or not, and a later record with the same id
        // replaces them.
        seeds_[record->id()] = seed_traits_of(*record);
    }
    for (const auto& child : node.children()) _visit(file, *child, top, beds);
}

bool WorldConversions::_grows(const PlacedBed& bed, const PlacedPlant& plant) const {
    // An empty seed id and an id with no record both end up as `seeds_.end()`, and in either case
    // the bed does not grow the plant.
    const auto seed = plant.seed.id.empty() ? seeds_.end() : seeds_.find(plant.seed.id);
    return seed != seeds_.end() && offered_in_seed_picker(seed->second, bed.offer);
}

std::vector<Conversion> WorldConversions::conversions() const {
    std::vector<Conversion> all;
    all.reserve(conversions_.size());
    // The first stored conversion not yet copied; it only moves forward, so each is copied once.
    // With scenes at positions 3 and 7 the order is 0 to 2, the first scene's beds, 3 to 6, the
    // second scene's beds, then the rest.
    size_t next = 0;
    auto add_beds = [&](const SceneBeds& scene) {
        for (const PlacedBed& bed : scene.beds) {
            // Each pair that fits makes its own conversion: two beds that can both grow three
            // plants give six.
            for (const PlacedPlant& plant : scene.plants) {
                if (!_grows(bed, plant)) continue;
                Conversion growing{.source = conversion::Bed{bed.bed, plant.plant},
                                   .file = scene.file,
                                   .takes = {plant.seed},
                                   .gives = plant.harvest};
                // Digging tools are taken along with the seed, each keeping the place that asked
                // for it.
                growing.takes.insert(growing.takes.end(), bed.dig.begin(), bed.dig.end());
                all.push_back(std::move(growing));
            }
        }
    };
    for (const SceneBeds& scene : beds_) {
        for (; next < scene.position; ++next) all.push_back(conversions_[next]);
        add_beds(scene);
    }
    // Scenes without such pairs left no position behind, so whatever follows the last one is
    // copied here.
    for (; next < conversions_.size(); ++next) all.push_back(conversions_[next]);
    return all;
}

}  // namespace orvik
