#pragma once

#include <string_view>

#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

// The record of `id` for a node that uses it, fetched once when the node enters the
// play scene. A missing record is logged, and the handle stays empty.
NodeRef<ItemData> fetch_item_handle(const Node& widget, std::string_view id);

// The same for a record the node does without (no tool-upgrade record is level 0): a missing
// one is no fault and is not logged.
NodeRef<ItemData> find_item_handle(const Node& widget, std::string_view id);

}  // namespace orvik
