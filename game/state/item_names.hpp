#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace orvik {

// The translation key of an item's name: "ITEM_" and its id in capitals ("nasiona_kukurydzy"
// is named by ITEM_NASIONA_KUKURYDZY), so every screen that names an item names it the same.
inline std::string item_name_key(std::string_view item_id) {
    std::string key = "ITEM_";
    for (const char c : item_id) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace orvik
