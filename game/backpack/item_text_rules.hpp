#pragma once

#include <string>
#include <string_view>

#include "game/state/item_names.hpp"

namespace orvik {

// The translation key of what an item is for and where it comes from: its name's key
// (`item_name_key`, `ITEM_<ID>`) and `_ABOUT`.
std::string item_about_key(std::string_view id);

}  // namespace orvik
