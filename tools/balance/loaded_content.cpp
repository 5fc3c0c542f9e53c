/*
 * Builds a content folder into live records and node trees without starting the game. The order is
 * fixed: the classes are registered before the loader makes nodes of them, the loader is handed to
 * the tree, the two services are placed under the root, and then the item store can be found there
 * and the data loaded. The play scenes and the main scene come last and are kept outside the tree.
 * The first failure ends the load with a message, leaving what was built so far in the members.
 */
#include "tools/balance/loaded_content.hpp"

#include <algorithm>

#include "engine/engine_classes.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/game_classes.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/manager.hpp"

namespace fs = std::filesystem;

namespace orvik::balance {

namespace {

constexpr const char* kDataManagerFile = "scenes/globals/data_manager.json";
constexpr const char* kPlayScenes = "scenes/play";
constexpr const char* kMainScene = "scenes/main_scene.json";

// The play scenes in name order, so the route reads the same on every file system.
std::vector<fs::path> play_scene_files(const fs::path& content_dir) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(content_dir / kPlayScenes, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

bool LoadedContent::load(const fs::path& content_dir, std::string& fault) {
    register_engine_classes(registry_);
    register_game_classes(registry_);
    loader_ = std::make_unique<SceneLoader>(registry_, content_dir);
    tree_.set_services(EngineServices{.loader = loader_.get()});
    // The two services a slot's records live in, under the names the game finds them by.
    const std::pair<const char*, const char*> services[] = {{"Manager", manager_file},
                                                            {"DataManager", kDataManagerFile}};
    for (const auto& [name, file] : services) {
        std::unique_ptr<Node> service = loader_->instantiate(file);
        if (!service) {
            fault = "the global services do not load from " + content_dir.string();
            return false;
        }
        service->set_name(name);
        tree_.root().add_child(std::move(service));
    }
    Node& root = tree_.root();
    DataManager* data = DataManager::of(root);
    manager_ = Manager::of(root);
    items_ = ItemDataContainer::of(root);
    if (!data || !manager_ || !items_) {
        fault = "no DataManager or item store among the global services";
        return false;
    }
    // Loading waits until both services stand under the root, and the catalogue is taken from the
    // data manager after that.
    data->load_data();
    catalogue_ = &Catalogue::of(*data);
    for (const fs::path& path : play_scene_files(content_dir)) {
        // The loader is given a path relative to the content folder, with forward slashes on every
        // platform: a file farm.json there becomes scenes/play/farm.json, and its scene is named
        // farm.
        const std::string file = (fs::path(kPlayScenes) / path.filename()).generic_string();
        std::unique_ptr<Node> top = loader_->instantiate(file);
        if (!top) {
            fault = "the play scene " + file + " does not load";
            return false;
        }
        play_scenes_.push_back({path.stem().string(), file, std::move(top)});
    }
    main_scene_ = loader_->instantiate(kMainScene);
    if (!main_scene_) {
        fault = std::string("the main scene ") + kMainScene + " does not load";
        return false;
    }
    return true;
}

}  // namespace orvik::balance
