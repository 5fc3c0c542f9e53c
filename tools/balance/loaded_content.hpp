#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

class Catalogue;
class ItemDataContainer;

namespace balance {

// The content as a slot's start builds it, without the app: the class registry with the game's
// classes, the scene loader, the item store and the catalogue (loaded, with the item records'
// tiers) under a tree that is never stepped, the main scene and every play scene, which never join
// the tree.
class LoadedContent {
public:
    struct PlayScene {
        std::string name;  // as the map and the places name it
        std::string file;  // in the content folder
        std::unique_ptr<Node> top;
    };

    // False, with `fault` set, when the content cannot be built.
    bool load(const std::filesystem::path& content_dir, std::string& fault);

    ItemDataContainer& items() const { return *items_; }
    const Catalogue& catalogue() const { return *catalogue_; }
    // The item store's scene and the file it comes from, for what a new slot holds.
    const Node& manager() const { return *manager_; }
    static constexpr const char* manager_file = "scenes/globals/manager.json";
    const std::vector<PlayScene>& play_scenes() const { return play_scenes_; }
    // The scene on screen for the whole game, which states the chapters' goals; it never joins
    // the tree either.
    const Node& main_scene() const { return *main_scene_; }

private:
    ClassRegistry registry_;
    std::unique_ptr<SceneLoader> loader_;
    SceneTree tree_;
    const Node* manager_ = nullptr;
    ItemDataContainer* items_ = nullptr;
    const Catalogue* catalogue_ = nullptr;
    std::vector<PlayScene> play_scenes_;
    std::unique_ptr<Node> main_scene_;
};

}  // namespace balance
}  // namespace orvik
