/*
 * Swaps play scenes in and out of one container node and keeps the tutorial flag of the slot in
 * step with what is shown. Both run_first_scene, which picks by that flag, and run_scene, which
 * first asks the place's gate, end in _show_scene. That one loads the new scene before it takes
 * the old one out, then sets the map button and the flag. The container has to be known by then,
 * through the main_scene path resolved in _ready or through set_main_scene_node.
 */
#include "game/places/scene_manager.hpp"

#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/files.hpp"
#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "game/places/place_lock.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/manager.hpp"
#include "game/state/node_files.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

SceneManager::SceneManager() : Node("SceneManager") {}

void SceneManager::register_class(ClassRegistry& registry) {
    registry.add<SceneManager>("SceneManager", "Node")
        .setting("tutorial_scene", &SceneManager::tutorial_scene)
        .setting("first_scene", &SceneManager::first_scene)
        .setting("scenes_directory", &SceneManager::scenes_directory)
        .setting("main_scene", SettingType::Kind::NodePath, &SceneManager::main_scene, &SceneManager::set_main_scene)
        .method("run_first_scene", &SceneManager::run_first_scene)
        .method("remove_current_scene", &SceneManager::remove_current_scene)
        .method("run_scene", {MethodInfo::Arg::Text}, [](SceneManager& scenes, const std::vector<Variant>& args) {
            // A call without an argument passes an empty name, for which no scene is loaded and
            // the current one stays.
            scenes.run_scene(args.empty() ? std::string() : args.front().as_text());
            return Variant();
        });
}

SceneManager* SceneManager::of(const Node& node) { return child_of<SceneManager>(Manager::of(node), "SceneManager"); }

void SceneManager::set_main_scene(std::string path) {
    main_scene_path_ = std::move(path);
    // The old container is let go first, so a path that leads nowhere leaves the switcher with
    // none rather than with the earlier one.
    main_scene_.reset();
    // Before the switcher is in the running game the path is resolved on entry.
    if (!is_inside_tree() || main_scene_path_.empty()) return;
    if (Node* container = get_node(main_scene_path_)) {
        main_scene_ = container->ref();
    } else {
        log::line("SceneManager: no main scene container at " + main_scene_path_);
    }
}

void SceneManager::set_main_scene_node(Node& container) {
    main_scene_ = container.ref();
    main_scene_path_ = container.path();
}

void SceneManager::_ready() {
    // A container handed over by set_main_scene_node before this point is kept; the path is
    // resolved only when there is none yet.
    if (!main_scene_ && !main_scene_path_.empty()) set_main_scene(main_scene_path_);
}

// A slot without an item file is new and gets the tutorial. One with the file goes by its stored
// flag, so false, left by a tutorial broken off, brings the tutorial back.
void SceneManager::run_first_scene() {
    DataManager* data = DataManager::of(*this);
    if (!data) {
        log::line("SceneManager: no DataManager for the tutorial flag");
        return;
    }
    const Manager* manager = Manager::of(*this);
    const Files* files = files_of(*this);
    const std::string item_file = slot_file_name(kItemFile, manager ? manager->save_slot : "");
    if (!files || !files->exists(item_file)) {
        // The false has to be written out: once the item file exists, a missing flag would be
        // taken for an old slot that is past the tutorial.
        _store_tutorial_complete(false);
    } else if (!data->get_temp_data(tutorial_type, tutorial_id)->has(tutorial_complete_key)) {
        // Slots saved before the tutorial existed have played past it already.
        _store_tutorial_complete(true);
    }
    const Variant flag = data->get_temp_data(tutorial_type, tutorial_id)->get(tutorial_complete_key);
    if (!flag.is_bool()) {
        // The damaged flag stays stored until the tutorial's end replaces it.
        log::line("SceneManager: the stored \"" + std::string(tutorial_complete_key) + "\" is " + flag.to_text() +
                  ", not true or false; the tutorial plays again");
    }
    const bool complete = flag.as_bool();
    // The slot starts where the designers put it, gate or none.
    _show_scene(complete ? first_scene : tutorial_scene);
}

void SceneManager::run_scene(std::string_view name) {
    // The gate is asked before anything is loaded or removed, so a closed place leaves the scene
    // and the tutorial flag as they were.
    if (const PlaceAccess access = place_access_of(*this, name); !access.open) {
        log::line("SceneManager: " + std::string(name) + " is closed (" + std::string(access.reason) +
                  "); staying here");
        return;
    }
    _show_scene(name);
}

void SceneManager::_show_scene(std::string_view name) {
    Node* container = main_scene_.get();
    if (!container) {
        log::line("SceneManager: no main scene to show " + std::string(name) + " in");
        return;
    }
    SceneLoader* loader = tree() ? tree()->services().loader : nullptr;
    // Loaded while the old scene still stands, so that a failure can return below without having
    // emptied the container.
    std::unique_ptr<Node> scene = loader && !name.empty() ? loader->instantiate(_scene_file(name)) : nullptr;
    if (!scene) {
        log::line("SceneManager: no play scene " + std::string(name));
        return;
    }
    remove_current_scene();
    // The reference is taken before the scene is moved into the container, as the pointer is empty
    // after that.
    current_scene_ = scene->ref();
    container->add_child(std::move(scene));
    const bool tutorial = name == tutorial_scene;
    _show_map_button(!tutorial);
    // Showing any scene other than the tutorial ends the tutorial for this slot, whichever way the
    // player got there.
    if (!tutorial) _store_tutorial_complete(true);
}

void SceneManager::remove_current_scene() {
    Node* scene = current_scene_.get();
    // Cleared before the checks, so current_scene() is null afterwards in each case and a second
    // call does nothing.
    current_scene_.reset();
    if (!scene || !scene->parent() || !tree()) return;
    // Out of the container at once, freed at the end of the frame: a waypoint's press handler
    // runs inside the scene it removes.
    tree()->free_at_frame_end(scene->parent()->remove_child(*scene));
}

// With the directory "scenes" or "scenes/", the name "garden" gives "scenes/garden.json"; with an
// empty directory it gives "garden.json".
std::string SceneManager::_scene_file(std::string_view name) const {
    std::string file = scenes_directory;
    if (!file.empty() && file.back() != '/') file += '/';
    return file + std::string(name) + ".json";
}

void SceneManager::_store_tutorial_complete(bool complete) {
    DataManager* data = DataManager::of(*this);
    if (!data) return;
    auto flag = std::make_shared<Dictionary>();
    flag->set(std::string(tutorial_complete_key), complete);
    // The stored dictionary is replaced whole, so a damaged flag goes with it.
    data->add_temp_data(tutorial_type, tutorial_id, std::move(flag));
}

void SceneManager::_show_map_button(bool shown) {
    SceneTree* t = tree();
    // The button is found by its group, not by a path; without one in the tree nothing happens.
    if (auto* button = t ? dynamic_cast<CanvasItem*>(t->first_in_group("map_button")) : nullptr) {
        button->set_visible(shown);
    }
}

}  // namespace orvik
