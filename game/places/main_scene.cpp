/*
 * Starts the play scenes inside the main scene's Container and handles its language buttons, map
 * button and way back to the save slots. A language choice goes through choose_language, which
 * updates the field, the locale and the file together, while wczytaj_jezyk goes the other way,
 * from the file to the field and the locale.
 */
#include "game/places/main_scene.hpp"

#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/places/scene_manager.hpp"
#include "game/state/language_file.hpp"
#include "game/state/manager.hpp"
#include "game/state/node_files.hpp"

namespace orvik {

MainScene::MainScene() : Node2D("MainScene") {}

void MainScene::register_class(ClassRegistry& registry) {
    auto builder = registry.add<MainScene>("MainScene", "Node2D");
    builder.setting("jezyk", &MainScene::jezyk)
        .method("wczytaj_jezyk", {},
                [](MainScene& scene, const std::vector<Variant>&) { return Variant(scene.wczytaj_jezyk()); })
        .method("choose_language", {MethodInfo::Arg::Text},
                [](MainScene& scene, const std::vector<Variant>& args) {
                    scene.choose_language(args.empty() ? std::string() : args.front().as_text());
                    return Variant();
                })
        .method("_on_Mapa_pressed", &MainScene::_on_Mapa_pressed)
        .method("back_to_slots", &MainScene::back_to_slots);
    // Adds one handler per table row, so the row for Polski gives _on_Polski_pressed, which
    // chooses "pl". A new language needs only a new row and a button connected to that name.
    for (const LanguageButton& language : language_buttons) {
        builder.method("_on_" + std::string(language.button) + "_pressed", {},
                       [code = language.code](MainScene& scene, const std::vector<Variant>&) {
                           scene.choose_language(code);
                           return Variant();
                       });
    }
}

void MainScene::_ready() {
    // The locale the save-slot screen set stays; only this scene's own buttons change jezyk.
    jezyk = "en";
    SceneManager* scenes = SceneManager::of(*this);
    if (!scenes) {
        log::node_line(*this, "no SceneManager under the Manager");
        return;
    }
    Node* container = find_child("Container");
    if (!container) {
        log::node_line(*this, "no Container for the play scenes");
        return;
    }
    // The container must be handed over before the first scene is run, as that is where play
    // scenes are shown.
    scenes->set_main_scene_node(*container);
    scenes->run_first_scene();
}

// An empty code changes nothing. Without file access the language still changes for this run but
// is not written down.
void MainScene::choose_language(std::string_view code) {
    if (code.empty()) {
        log::node_line(*this, "no language code");
        return;
    }
    jezyk = std::string(code);
    set_translation_locale(*this, jezyk);
    if (const Files* files = files_of(*this)) write_language_file(*files, jezyk);
}

// The field and the locale change only once a code has been read, so a failed load leaves the
// current language in place.
bool MainScene::wczytaj_jezyk() {
    const Files* files = files_of(*this);
    if (!files) return false;
    std::optional<std::string> code = load_language_code(*files, *this, "the language stays " + jezyk);
    if (!code) return false;
    jezyk = std::move(*code);
    set_translation_locale(*this, jezyk);
    return true;
}

void MainScene::_on_Mapa_pressed() {
    if (auto* map = get_node_as<CanvasItem>("MapMenu")) {
        map->show();
    } else {
        log::node_line(*this, "no MapMenu to open");
    }
}

// Does nothing outside a tree, not even save. With no slot loaded there is nothing to save, and
// the restart goes ahead alone.
void MainScene::back_to_slots() {
    SceneTree* t = tree();
    if (!t) return;
    log::node_line(*this, "back to the save slots");
    // Saved before anything is let go: the slot screen reads these very files.
    if (Manager* manager = Manager::of(*this); manager && manager->slot_loaded()) manager->save_game();
    t->restart();
}

}  // namespace orvik
