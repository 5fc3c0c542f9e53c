#include "game/checks/item_sources.hpp"

#include "engine/content_check.hpp"
#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/put_item.hpp"
#include "game/work/use_item.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/order_entry_data.hpp"
#include "game/shop/purchase_item_data.hpp"
#include "game/farming/grzadka.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/farming/plant_data.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_ids.hpp"

namespace orvik {

namespace {

void take(ItemWay& way, const std::string& id, const std::string& file, const Node& node, const Node& top,
          const char* setting) {
    if (id.empty()) return;
    way.takes.push_back({id, ContentError{file, path_in_scene(node, top), "setting \"" + std::string(setting) + "\""}});
}

void give(ItemWay& way, const std::string& id) {
    if (!id.empty()) way.gives.push_back(id);
}

}  // namespace

void ItemSources::collect(const std::string& file, const Node& top) {
    _visit(file, top, top);
    order_ways_.clear();
}

ItemWay& ItemSources::_way(ItemWay::Kind kind) {
    ItemWay& way = ways_.emplace_back();
    way.kind = kind;
    return way;
}

void ItemSources::_visit(const std::string& file, const Node& node, const Node& top) {
    auto need = [&](ItemWay& way, const std::string& id, const char* setting) { take(way, id, file, node, top, setting); };
    if (const auto* use = dynamic_cast<const UseItem*>(&node)) {
        ItemWay& way = _way();
        way.is_work = true;
        need(way, use->use_id, "use_id");
        give(way, use->get_id);
        // Every run of work also earns a tool point.
        give(way, std::string(item_ids::tool_points));
    } else if (const auto* exchange = dynamic_cast<const ExchangeItem*>(&node)) {
        ItemWay& way = _way();
        if (exchange->cost_count > 0) need(way, exchange->sell_id, "sell_id");
        if (exchange->cost2_count > 0) need(way, exchange->sell2_id, "sell2_id");
        give(way, exchange->buy_id);
    } else if (const auto* counter = dynamic_cast<const BuySell*>(&node)) {
        ItemWay& way = _way();
        const std::string money(counter->use_rubins ? item_ids::rubins : item_ids::coins);
        if (counter->type == BuySell::Type::Buy) {
            need(way, money, counter->use_rubins ? "use_rubins" : "type");
            give(way, counter->item_id);
        } else {
            need(way, counter->item_id, "item_id");
            give(way, money);
        }
    } else if (const auto* pile = dynamic_cast<const GrabItem*>(&node)) {
        give(_way(), pile->id);
    } else if (const auto* deposit = dynamic_cast<const PutItem*>(&node)) {
        if (deposit->need > 0) need(_way(), deposit->id, "id");
    } else if (const auto* bed = dynamic_cast<const Grzadka*>(&node)) {
        if (!bed->bez_kopania) need(_way(), bed->narzedzie_do_kopania, "narzedzie_do_kopania");
    } else if (const auto* fishing = dynamic_cast<const LowienieRyb*>(&node)) {
        give(_way(), fishing->otrzymana_ryba());
    } else if (const auto* plant = dynamic_cast<const PlantData*>(&node)) {
        need(_way(), plant->need_seed, "need_seed");
    } else if (const auto* drop = dynamic_cast<const DropItemData*>(&node)) {
        give(_way(), drop->id);
    } else if (const auto* recipe = dynamic_cast<const CraftItemData*>(&node)) {
        ItemWay& way = _way();
        need(way, recipe->tool_id, "tool_id");
        if (recipe->need_count > 0) need(way, recipe->need_id, "need_id");
        if (recipe->need_count_2 > 0) need(way, recipe->need_id_2, "need_id_2");
        give(way, recipe->received_id);
    } else if (const auto* entry = dynamic_cast<const OrderEntryData*>(&node)) {
        // The entries of one mission page or order set make one way: its rewards for its needs.
        auto [at, fresh] = order_ways_.try_emplace(node.parent(), ways_.size());
        if (fresh) _way();
        ItemWay& way = ways_[at->second];
        if (entry->type == OrderEntryData::Type::Need) {
            need(way, entry->id, "id");
        } else {
            give(way, entry->id);
        }
    } else if (const auto* pack = dynamic_cast<const PurchaseItemData*>(&node)) {
        give(_way(ItemWay::Kind::purchase), pack->item_id);
    } else if (const auto* record = dynamic_cast<const ItemData*>(&node)) {
        if (record->count() > 0) give(_way(ItemWay::Kind::starting_stock), record->id());
        if (record->max_durability > 0) wearing_.insert(record->id());
    }
    for (const auto& child : node.children()) _visit(file, *child, top);
}

std::vector<ContentError> ItemSources::unsourced() const {
    // Energy comes back by itself with time.
    std::set<std::string> given{std::string(item_ids::energy)};
    for (const ItemWay& way : ways_) given.insert(way.gives.begin(), way.gives.end());
    // Sorted by id, so the report reads the same on every run; the first place that asks wins.
    std::map<std::string, ContentError> faults;
    for (const ItemWay& way : ways_) {
        for (const ItemWay::Take& take : way.takes) {
            if (given.contains(take.id) || faults.contains(take.id)) continue;
            ContentError fault = take.place;
            fault.message += ": item \"" + take.id + "\" is needed here, but nothing in the world gives it";
            faults.emplace(take.id, std::move(fault));
        }
    }
    std::vector<ContentError> out;
    for (auto& [id, fault] : faults) out.push_back(std::move(fault));
    return out;
}

}  // namespace orvik
