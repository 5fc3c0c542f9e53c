#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/node_2d.hpp"
#include "game/start_frame/chosen_language.hpp"
#include "game/state/language_file.hpp"

namespace orvik {

class ClassRegistry;

// The main scene, on screen for the whole game: its child "Container" shows the play scene,
// and around it sit the controls every play scene shares (the top bar, the map, the options).
// `jezyk` is the language chosen with its own language buttons: "en" each time it enters,
// whatever locale the save-slot screen set, until one of them is pressed.
class MainScene : public Node2D, public ChosenLanguage {
public:
    static constexpr std::array<LanguageButton, 4> language_buttons = {{
        {"Angielski", "en"},
        {"Niemiecki", "de"},
        {"Polski", "pl"},
        {"Rosyjski", "ru"},
    }};

    MainScene();
    std::string_view class_name() const override { return "MainScene"; }
    static void register_class(ClassRegistry& registry);

    std::string jezyk = "en";

    const std::string& chosen_language() const override { return jezyk; }
    // A language button: sets `jezyk` and the locale and writes the language file.
    void choose_language(std::string_view code);
    // Reads the language file into `jezyk` and sets the locale; false when there is none (or,
    // logged, when it holds no language code).
    bool wczytaj_jezyk();
    // Opens the map menu `MapMenu`.
    void _on_Mapa_pressed();
    // Saves the slot and starts the run afresh on the save-slot screen, where the player may
    // choose another slot, or this one again, as at a new start of the app.
    void back_to_slots();

protected:
    // The stores are loaded by now (the game starts a frame before this scene enters).
    void _ready() override;
};

}  // namespace orvik
