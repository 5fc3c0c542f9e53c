/*
 * Builds the game's real scenes from the content directory and cross-checks what they refer to.
 * The manager scene goes under the tree's root, so its item records are found through the tree;
 * the play scenes are only instantiated and walked node by node. One test matches the seeds each
 * bed offers against the plants of the same scene, the other follows each plant to its seed,
 * pictures and harvest entries.
 */
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/image_size.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/plant_data.hpp"
#include "game/farming/seed_offer_rules.hpp"
#include "game/game_classes.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"

namespace orvik {
namespace {

// The designers' play scenes, checked for what the content check cannot see: a bed offers only
// what its scene can grow, and every harvest names an item the player can own. A bed whose seed
// has no plant definition takes the seed and shows nothing, so these slips cost the player.
class FarmContent : public ::testing::Test {
protected:
    FarmContent() {
        register_engine_classes(registry_);
        register_game_classes(registry_);
        // Both registrations come before this first instantiate, and the container is looked up
        // after it, since it is searched for under the root that the manager scene has just
        // joined. It can be null, which is why the tests assert on it first.
        tree_.root().add_child(loader_.instantiate("scenes/globals/manager.json"));
        items_ = ItemDataContainer::of(tree_.root());
    }

    // Every play scene that holds a bed, built but not entered.
    std::vector<std::pair<std::string, std::unique_ptr<Node>>> scenes_with_beds() {
        std::vector<std::pair<std::string, std::unique_ptr<Node>>> scenes;
        for (const auto& entry : std::filesystem::directory_iterator(content_ / "scenes/play")) {
            const std::string file = "scenes/play/" + entry.path().filename().string();
            std::unique_ptr<Node> scene = loader_.instantiate(file);
            // A null scene is passed over, and so is one without a bed. The vector owns the
            // scenes, so pointers that all_of finds in them last only as long as the vector does.
            if (scene && !all_of<Grzadka>(*scene).empty()) scenes.emplace_back(file, std::move(scene));
        }
        return scenes;
    }

    // Walks depth first, a node before its children, and includes the top node itself. Classes
    // derived from T match too. The pointers are borrowed from the tree under top.
    template <class T>
    static std::vector<T*> all_of(Node& top) {
        std::vector<T*> found;
        const std::function<void(Node&)> visit = [&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
            for (const std::unique_ptr<Node>& child : node.children()) visit(*child);
        };
        visit(top);
        return found;
    }

    std::vector<ItemData*> records() {
        std::vector<ItemData*> found;
        for (Node* node : tree_.nodes_in_group("item_data")) {
            if (auto* record = dynamic_cast<ItemData*>(node)) found.push_back(record);
        }
        return found;
    }

    LogCapture log_;
    std::filesystem::path content_ = ORVIK_SOURCE_DIR "/content";
    ClassRegistry registry_;
    // Built from the registry and the content path, so it has to be declared after both: members
    // are constructed in the order of their declaration.
    SceneLoader loader_{registry_, content_};
    SceneTree tree_;
    ItemDataContainer* items_ = nullptr;
};

TEST_F(FarmContent, EveryItemABedOffersGrowsInItsScene) {
    ASSERT_NE(items_, nullptr);
    const auto scenes = scenes_with_beds();
    // With no scenes the loops below would check nothing and the test would pass.
    ASSERT_FALSE(scenes.empty());
    for (const auto& [file, scene] : scenes) {
        std::set<std::string> grown;
        for (const PlantData* plant : all_of<PlantData>(*scene)) grown.insert(plant->need_seed);
        for (const Grzadka* bed : all_of<Grzadka>(*scene)) {
            const SeedOffer offer = seed_offer_of_bed(bed->seed_type);
            // Counted because a bed that offers nothing would never reach the check inside the
            // loop.
            int offered = 0;
            for (const ItemData* record : records()) {
                if (!offered_in_seed_picker(*record, offer)) continue;
                ++offered;
                EXPECT_TRUE(grown.contains(record->id())) << file << " " << bed->parent()->name() << " offers "
                                                          << record->id() << ", which nothing in the scene grows from";
            }
            EXPECT_GT(offered, 0) << file << " " << bed->parent()->name() << " offers nothing to plant";
        }
    }
}

TEST_F(FarmContent, EveryPlantGrowsFromAnItemAndHarvestsItemsThePlayerCanOwn) {
    ASSERT_NE(items_, nullptr);
    ImageSizes sizes(content_);
    for (const auto& [file, scene] : scenes_with_beds()) {
        for (const PlantData* plant : all_of<PlantData>(*scene)) {
            const std::string where = file + " " + plant->name();
            EXPECT_NE(items_->get_item_data(plant->need_seed), nullptr) << where << " grows from an unknown item";
            // The bed places both pictures by the young one's size, so a grown picture of another
            // size would stand beside its mound.
            const std::optional<ImageSize> young = sizes.size_of(plant->plant_view);
            // Has to stop the test here: if neither picture had a size, the comparison below would
            // find two empty values equal and pass.
            ASSERT_TRUE(young.has_value()) << where;
            EXPECT_EQ(sizes.size_of(plant->second_view), young) << where;

            DropItemManager* harvest = plant->get_drop_items_data();
            // The harvest is dereferenced on the next line, so a missing one ends the test instead
            // of crashing it.
            ASSERT_NE(harvest, nullptr) << where;
            const std::vector<DropItemData*> entries = all_of<DropItemData>(*harvest);
            EXPECT_FALSE(entries.empty()) << where << " harvests nothing";
            for (const DropItemData* entry : entries) {
                EXPECT_NE(items_->get_item_data(entry->id), nullptr)
                    << where << " harvests an unknown item " << entry->id;
            }
        }
    }
}

}  // namespace
}  // namespace orvik
