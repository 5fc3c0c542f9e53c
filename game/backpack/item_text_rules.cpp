#include "game/backpack/item_text_rules.hpp"

#include <cctype>

namespace orvik {

std::string item_name_key(std::string_view id) {
    std::string key = "ITEM_";
    key.reserve(key.size() + id.size());
    for (const char c : id) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

std::string item_about_key(std::string_view id) { return item_name_key(id) + "_ABOUT"; }

}  // namespace orvik
