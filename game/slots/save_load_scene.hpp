#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/node_2d.hpp"
#include "engine/variant.hpp"
#include "game/state/language_file.hpp"

namespace orvik {

class ClassRegistry;

// The first screen: three save slots, the language row and the rating prompt. On entry it
// hides the store controls in the browser build (elsewhere it counts the start in the options
// file and opens the prompt once at the fifth start) and applies the saved language.
// Parts, found by name: `RateGame`, `HowLikeGame` and, when present, `GooglePlayGamesButton`.
class SaveLoadScene : public Node2D {
public:
    static constexpr std::array<LanguageButton, 5> language_buttons = {{
        {"Angielski", "en"},
        {"Niemiecki", "de"},
        {"Polski", "pl"},
        {"Rosyjski", "ru"},
        {"Indonezja", "id"},
    }};
    static constexpr std::string_view options_file = "options.save";
    static constexpr std::string_view language_file = orvik::language_file;

    using Node2D::Node2D;
    std::string_view class_name() const override { return "SaveLoadScene"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string language = "en";  // the code chosen last, until one is chosen or loaded

    // Writes the whole options object (an empty one for null).
    void save_options(const DictionaryPtr& options = nullptr) const;
    // The options object; empty when there is no file, null (logged) when the file is damaged.
    DictionaryPtr load_options() const;

    void save_language() const;
    // Reads the language file and sets the translation locale. False when there is no file,
    // or (logged) when it does not hold a language code.
    bool load_language();
    // A language button: sets the language and the locale and writes the language file.
    void choose_language(std::string_view code);

protected:
    void _ready() override;

private:
    void _count_start() const;
    void _set_locale(const std::string& code) const;
    void _hide(std::string_view part) const;
};

}  // namespace orvik
