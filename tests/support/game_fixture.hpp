#pragma once

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "engine/class_registry.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/manager.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/state/stage_data.hpp"
#include "game/state/use_item_data.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik::testing {

// One run of the game: a scene tree with the global services built in code (Manager with its
// four stores, and DataManager) on a fresh data folder. The content folder holds only an empty
// main scene. Log lines are captured from the start; a second world made inside a test (a
// "restart", or one run per table case) captures the lines while it lives.
class GameWorld {
public:
    GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // An item record placed under the item store, named after its id.
    ItemData& add_item(const std::string& id, int64_t count, int64_t max_count = 0);
    // Steps the tree in frames of 1/60 s.
    void step_seconds(double seconds);

    // Files of the data folder.
    std::string read_file(const std::string& name) const { return temp.read("data/" + name); }
    void write_file(const std::string& name, const std::string& text) const { temp.write("data/" + name, text); }
    bool file_exists(const std::string& name) const { return files.exists(name); }

    LogCapture log;
    TempDir temp;
    Files files;
    ClassRegistry registry;
    SceneLoader loader;
    SceneTree tree;
    Manager& manager;
    ItemDataContainer& items;
    UseItemData& use_data;
    StageData& stages;
    ManagerRoslin& plants;
    DataManager& data_manager;
};

class GameFixture : public ::testing::Test, public GameWorld {};

}  // namespace orvik::testing
