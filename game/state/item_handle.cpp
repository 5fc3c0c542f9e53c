/*
 * Finds an item record in the container reached from a widget and returns it as a node reference;
 * one variant wraps the other to add a log line.
 */
#include "game/state/item_handle.hpp"

#include <string>

#include "engine/log.hpp"
#include "game/state/item_data_container.hpp"

namespace orvik {

NodeRef<ItemData> find_item_handle(const Node& widget, std::string_view id) {
    const ItemDataContainer* store = ItemDataContainer::of(widget);
    // A widget without a container gets an empty handle, just like an unknown id.
    ItemData* record = store ? store->get_item_data(id) : nullptr;
    return record ? record->ref<ItemData>() : NodeRef<ItemData>();
}

NodeRef<ItemData> fetch_item_handle(const Node& widget, std::string_view id) {
    NodeRef<ItemData> handle = find_item_handle(widget, id);
    if (!handle) log::node_line(widget, "no item record \"" + std::string(id) + "\"");
    return handle;
}

}  // namespace orvik
