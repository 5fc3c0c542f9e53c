/*
 * Gathers the ids of all item records and the ids that other nodes hand out, then reports those
 * handed out that no record carries. One walk fills both lists, and they are compared only in
 * `faults`, so a scene may give an item whose record is collected after it. Each gift keeps its
 * own file, node and setting, so an unknown id given at two places makes two faults.
 */
#include "game/checks/unknown_items.hpp"

#include "engine/content_check.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/order_entry_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/shop/purchase_item_data.hpp"
#include "game/state/item_data.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/use_item.hpp"

namespace orvik {

void UnknownItems::collect(const std::string& file, const Node& top) { _visit(file, top, top); }

void UnknownItems::_visit(const std::string& file, const Node& node, const Node& top) {
    // An empty id gives nothing, by design.
    auto gives = [&](const std::string& id, const char* setting) {
        if (!id.empty())
            given_.push_back({id, {file, path_in_scene(node, top), "setting \"" + std::string(setting) + "\""}});
    };
    // A node takes the first branch that fits, so it files at most one id.
    if (const auto* record = dynamic_cast<const ItemData*>(&node)) {
        records_.insert(record->id());
    } else if (const auto* recipe = dynamic_cast<const CraftItemData*>(&node)) {
        gives(recipe->received_id, "received_id");
    } else if (const auto* entry = dynamic_cast<const DropItemData*>(&node)) {
        gives(entry->id, "id");
    } else if (const auto* order = dynamic_cast<const OrderEntryData*>(&node)) {
        // An entry of type Need asks for the item instead of giving it, so it is left out.
        if (order->type == OrderEntryData::Type::Reward) gives(order->id, "id");
    } else if (const auto* action = dynamic_cast<const UseItem*>(&node)) {
        gives(action->get_id, "get_id");
    } else if (const auto* pile = dynamic_cast<const GrabItem*>(&node)) {
        gives(pile->id, "id");
    } else if (const auto* pack = dynamic_cast<const PurchaseItemData*>(&node)) {
        gives(pack->item_id, "item_id");
    }
    for (const auto& child : node.children()) _visit(file, *child, top);
}

std::vector<ContentError> UnknownItems::faults() const {
    std::vector<ContentError> found;
    for (const Given& given : given_) {
        if (records_.contains(given.id)) continue;
        // The place is copied before the message is extended, which leaves `given_` unchanged for
        // another call.
        ContentError fault = given.place;
        fault.message += ": no item record has id \"" + given.id + "\"";
        found.push_back(std::move(fault));
    }
    return found;
}

}  // namespace orvik
