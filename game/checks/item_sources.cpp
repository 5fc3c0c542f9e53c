#include "game/checks/item_sources.hpp"

#include "engine/content_check.hpp"
#include "game/actions/buy_sell.hpp"
#include "game/actions/exchange_item.hpp"
#include "game/actions/grab_item.hpp"
#include "game/actions/put_item.hpp"
#include "game/actions/use_item.hpp"
#include "game/catalogue/craft_item_data.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/order_entry_data.hpp"
#include "game/catalogue/purchase_item_data.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/lowienie_ryb.hpp"
#include "game/farming/plant_data.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_ids.hpp"

namespace orvik {

// Energy comes back by itself with time.
ItemSources::ItemSources() : given_{std::string(item_ids::energy)} {}

void ItemSources::collect(const std::string& file, const Node& top) { _visit(file, top, top); }

void ItemSources::_visit(const std::string& file, const Node& node, const Node& top) {
    auto need = [&](const std::string& id, const char* setting) { _need(id, file, node, top, setting); };
    if (const auto* use = dynamic_cast<const UseItem*>(&node)) {
        need(use->use_id, "use_id");
        _give(use->get_id);
        // Every run of work also earns a tool point.
        _give(std::string(item_ids::tool_points));
    } else if (const auto* exchange = dynamic_cast<const ExchangeItem*>(&node)) {
        if (exchange->cost_count > 0) need(exchange->sell_id, "sell_id");
        if (exchange->cost2_count > 0) need(exchange->sell2_id, "sell2_id");
        _give(exchange->buy_id);
    } else if (const auto* counter = dynamic_cast<const BuySell*>(&node)) {
        const std::string money(counter->use_rubins ? item_ids::rubins : item_ids::coins);
        if (counter->type == BuySell::Type::Buy) {
            need(money, counter->use_rubins ? "use_rubins" : "type");
            _give(counter->item_id);
        } else {
            need(counter->item_id, "item_id");
            _give(money);
        }
    } else if (const auto* pile = dynamic_cast<const GrabItem*>(&node)) {
        _give(pile->id);
    } else if (const auto* deposit = dynamic_cast<const PutItem*>(&node)) {
        if (deposit->need > 0) need(deposit->id, "id");
    } else if (const auto* bed = dynamic_cast<const Grzadka*>(&node)) {
        if (!bed->bez_kopania) need(bed->narzedzie_do_kopania, "narzedzie_do_kopania");
    } else if (const auto* fishing = dynamic_cast<const LowienieRyb*>(&node)) {
        _give(fishing->otrzymana_ryba());
    } else if (const auto* plant = dynamic_cast<const PlantData*>(&node)) {
        need(plant->need_seed, "need_seed");
    } else if (const auto* drop = dynamic_cast<const DropItemData*>(&node)) {
        _give(drop->id);
    } else if (const auto* recipe = dynamic_cast<const CraftItemData*>(&node)) {
        need(recipe->tool_id, "tool_id");
        if (recipe->need_count > 0) need(recipe->need_id, "need_id");
        if (recipe->need_count_2 > 0) need(recipe->need_id_2, "need_id_2");
        _give(recipe->received_id);
    } else if (const auto* entry = dynamic_cast<const OrderEntryData*>(&node)) {
        if (entry->type == OrderEntryData::Type::Need) {
            need(entry->id, "id");
        } else {
            _give(entry->id);
        }
    } else if (const auto* pack = dynamic_cast<const PurchaseItemData*>(&node)) {
        _give(pack->item_id);
    } else if (const auto* record = dynamic_cast<const ItemData*>(&node)) {
        // What a new slot starts with has been given.
        if (record->count() > 0) _give(record->id());
    }
    for (const auto& child : node.children()) _visit(file, *child, top);
}

void ItemSources::_need(const std::string& id, const std::string& file, const Node& node, const Node& top, const char* setting) {
    if (id.empty() || needed_.contains(id)) return;
    needed_.emplace(id, ContentError{file, path_in_scene(node, top),
                                     "setting \"" + std::string(setting) + "\": item \"" + id +
                                         "\" is needed here, but nothing in the world gives it"});
}

void ItemSources::_give(const std::string& id) {
    if (!id.empty()) given_.insert(id);
}

std::vector<ContentError> ItemSources::unsourced() const {
    std::vector<ContentError> faults;
    for (const auto& [id, fault] : needed_) {
        if (!given_.contains(id)) faults.push_back(fault);
    }
    return faults;
}

}  // namespace orvik
