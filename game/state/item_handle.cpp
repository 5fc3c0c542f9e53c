#include "game/state/item_handle.hpp"

#include <string>

#include "engine/log.hpp"
#include "game/state/item_data_container.hpp"

namespace orvik {

NodeRef<ItemData> fetch_item_handle(const Node& widget, std::string_view id, MissingRecordLine line) {
    const ItemDataContainer* store = ItemDataContainer::of(widget);
    if (ItemData* record = store ? store->get_item_data(id) : nullptr) return record->ref<ItemData>();
    if (line == MissingRecordLine::not_logged) return {};
    const std::string missing = "no item record \"" + std::string(id) + "\"";
    if (line == MissingRecordLine::by_path) {
        log::line(std::string(widget.class_name()) + ": " + missing + " for " + widget.path());
    } else {
        log::line(std::string(widget.class_name()) + " " + widget.name() + ": " + missing);
    }
    return {};
}

}  // namespace orvik
