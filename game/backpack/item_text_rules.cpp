/*
 * Builds on item_name_key, so both keys of an item share one stem.
 */
#include "game/backpack/item_text_rules.hpp"

namespace orvik {

std::string item_about_key(std::string_view id) { return item_name_key(id) + "_ABOUT"; }

}  // namespace orvik
