#pragma once

#include <string_view>

#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

// How a missing record is reported: with the node's class and name, or, for the piles and
// deposits that a scene places many of, with its class and node path; or not at all, for a
// record the node does without (no tool-upgrade record is level 0).
enum class MissingRecordLine { by_name, by_path, not_logged };

// The record of `id` for a node that uses it, fetched once when the node enters the
// play scene. A missing record is logged, and the handle stays empty.
NodeRef<ItemData> fetch_item_handle(const Node& widget, std::string_view id,
                                    MissingRecordLine line = MissingRecordLine::by_name);

}  // namespace orvik
