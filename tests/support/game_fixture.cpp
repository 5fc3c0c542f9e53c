/*
 * Builds the world that the game tests share. The constructor's initializers depend on each other
 * in the order the members are declared: the classes are registered before the loader takes the
 * registry, and the manager joins the tree before the references to its stores are looked up.
 */
#include "tests/support/game_fixture.hpp"

#include <cmath>

#include "engine/engine_classes.hpp"
#include "game/game_classes.hpp"

namespace orvik::testing {

namespace {
// Hands the same registry back, so that registration can happen inside the initializer list.
ClassRegistry& registered(ClassRegistry& registry) {
    register_engine_classes(registry);
    register_game_classes(registry);
    return registry;
}

// The constructor finds these stores by name, such as ItemsData, so it relies on the names they
// carry without being given one here.
Manager& make_manager(SceneTree& tree) {
    auto manager = std::make_unique<Manager>();
    manager->make_child<ItemDataContainer>();
    manager->make_child<UseItemData>();
    manager->make_child<StageData>();
    manager->make_child<ManagerRoslin>();
    return tree.root().add_child(std::move(manager));
}
}  // namespace

GameWorld::GameWorld()
    : files(temp / "data", temp / "shared"),
      loader(registered(registry), temp / "content"),
      manager(make_manager(tree)),
      items(*manager.get_node_as<ItemDataContainer>("ItemsData")),
      use_data(*manager.get_node_as<UseItemData>("UseItemData")),
      stages(*manager.get_node_as<StageData>("StageData")),
      plants(*manager.get_node_as<ManagerRoslin>("ManagerRoslin")),
      data_manager(tree.root().make_child<DataManager>()) {
    temp.write("content/scenes/main_scene.json", R"({"type": "Node", "name": "MainScene"})");
    EngineServices services;
    services.files = &files;
    services.loader = &loader;
    tree.set_services(services);
}

ItemData& GameWorld::add_item(const std::string& id, int64_t count, int64_t max_count) {
    auto& record = items.make_child<ItemData>();
    record.set_name(id);
    record.set_id(id);
    // Set before the count, so that set_count already meets the record's limit.
    record.max_count = max_count;
    record.set_count(count);
    return record;
}

void GameWorld::step_seconds(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.01 s gives 1, and 0.005 s gives
    // none.
    const auto frames = static_cast<long>(std::lround(seconds * 60.0));
    for (long i = 0; i < frames; ++i) tree.step(1.0 / 60.0);
}

}  // namespace orvik::testing
