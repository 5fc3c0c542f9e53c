#pragma once

#include <string>
#include <string_view>

namespace orvik {

// The translation keys of an item's own texts, made from its id in capitals: its name
// `ITEM_<ID>`, and `ITEM_<ID>_ABOUT`, what it is for and where it comes from.
std::string item_name_key(std::string_view id);
std::string item_about_key(std::string_view id);

}  // namespace orvik
