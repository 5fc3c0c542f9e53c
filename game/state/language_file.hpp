#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

class Files;
class Node;

// The player's language, shared by every slot: "language.save" holds the code as one JSON text
// (for example "pl" within its quotes). The save-slot screen and the main scene both choose it.
inline constexpr std::string_view language_file = "language.save";

// The code the file holds; nullopt without a file, and for a damaged one, which is logged as a
// line of `reader` with what stays in force instead ("language.save is damaged: <why>; <what_stays>").
std::optional<std::string> load_language_code(const Files& files, const Node& reader, std::string_view what_stays);
void write_language_file(const Files& files, std::string_view code);

// A language button of a screen: the button's name (its handler is _on_<button>_pressed) and the
// code it chooses.
struct LanguageButton {
    std::string_view button;
    std::string_view code;
};

// Makes the code the translation locale of the node's tree; nothing without a translation.
void set_translation_locale(const Node& node, const std::string& code);

}  // namespace orvik
