/*
 * Builds the global services from the game's own content scenes and checks that they turn out as
 * the C++ code expects. The fixture registers the classes, then instantiates the two global scenes
 * under one tree root and gathers content errors in a list. The tests reach the resulting stores
 * by node name, by setting and method name through the registry, and by item id. Because the
 * scenes are read from the source tree's content folder, an edit to a JSON file there can fail
 * these tests with no C++ change.
 */
#include <gtest/gtest.h>
#include <set>

#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "game/game_classes.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/manager.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/state/stage_data.hpp"
#include "game/state/use_item_data.hpp"

namespace orvik {
namespace {

// The global services as the designers' content builds them.
class StateContent : public ::testing::Test {
protected:
    // Both registrations come before the first scene, since the loader builds nodes through this
    // registry. Load errors are just collected here: a fatal assertion cannot be used in a
    // constructor, so the first test reports them.
    StateContent() {
        register_engine_classes(registry_);
        register_game_classes(registry_);
        tree_.root().add_child(loader_.instantiate("scenes/globals/manager.json", &errors_));
        tree_.root().add_child(loader_.instantiate("scenes/globals/data_manager.json", &errors_));
    }

    // Declaration order matters. The loader is initialised from the registry and so stands below
    // it, and the tree comes last, so that its nodes are destroyed while the registry and the log
    // capture still exist.
    LogCapture log_;
    ClassRegistry registry_;
    SceneLoader loader_{registry_, ORVIK_SOURCE_DIR "/content"};
    std::vector<ContentError> errors_;
    SceneTree tree_;
};

TEST_F(StateContent, GlobalsLoadWithoutFaults) {
    // Each error is a failure of its own that does not stop the test, so one run lists them all.
    for (const ContentError& error : errors_) ADD_FAILURE() << error.to_text();
    Manager* manager = Manager::of(tree_.root());
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->get_node_as<ItemDataContainer>("ItemsData"), nullptr);
    EXPECT_NE(manager->get_node_as<UseItemData>("UseItemData"), nullptr);
    EXPECT_NE(manager->get_node_as<StageData>("StageData"), nullptr);
    EXPECT_NE(manager->get_node_as<ManagerRoslin>("ManagerRoslin"), nullptr);
    EXPECT_NE(DataManager::of(tree_.root()), nullptr);
    EXPECT_FALSE(manager->test_mode);
}

// Scripts and scene connections reach the stores by the names of their settings and methods.
TEST_F(StateContent, StoresAnswerToTheirSettingsAndMethodsByName) {
    Manager* manager = Manager::of(tree_.root());
    ASSERT_NE(manager, nullptr);
    for (const char* name : {"ItemsData", "UseItemData", "StageData", "ManagerRoslin"}) {
        const ClassInfo* cls = registry_.find_for(*manager->find_child(name));
        ASSERT_NE(cls, nullptr) << name;
        // The names are plain strings to the compiler, which cannot notice when a method is
        // renamed in C++ but not in its registration.
        for (const char* method : {"first_start", "load_game", "save_game"}) {
            EXPECT_NE(registry_.find_method(*cls, method), nullptr) << name << " " << method;
        }
    }

    Node& items = *manager->find_child("ItemsData");
    // Read through the registry as a Variant, the way a script would, and not through the C++
    // member.
    const Variant ids = registry_.find_setting(*registry_.find_for(items), "leaderboard_ids")->get(items);
    // An exact count: adding or removing an id in the content means changing this number too.
    EXPECT_EQ(ids.as_dictionary()->size(), 10u);
    EXPECT_EQ(ids.as_dictionary()->get("coin"), Variant("CgkI_orvik_coin"));

    Node& use_data = *manager->find_child("UseItemData");
    const SettingInfo* data = registry_.find_setting(*registry_.find_for(use_data), "data");
    data->set(use_data, Variant(5));  // not a dictionary: an empty one
    EXPECT_EQ(data->get(use_data), Variant::new_dictionary());
}

TEST_F(StateContent, EveryItemIdTheGameNamesHasOneRecord) {
    const ItemDataContainer* items = ItemDataContainer::of(tree_.root());
    ASSERT_NE(items, nullptr);
    // These strings must match the ids in the content letter for letter, unusual spellings such as
    // "muschroom" included.
    std::vector<std::string> ids = {"coin",
                                    "rubin",
                                    "akcja",
                                    "bonus",
                                    "ulepszenie_narzedzi",
                                    "punkty_narzedzi",
                                    "autoklik",
                                    "autoklik_wlacz_wylacz",
                                    "autoregeneracja",
                                    "autoregeneracja_wlacz_wylacz",
                                    "event_time",
                                    "nasiona_wedki_1",
                                    "nasiona_wedki_2",
                                    "nasiona_wedki_3",
                                    "czesci_wedki_2",
                                    "czesci_wedki_3",
                                    "brick",
                                    "patyk",
                                    "muschroom",
                                    "kukurydza",
                                    "wood_board",
                                    "gwozdz",
                                    "kominkowe",
                                    "nasiona_kukurydzy",
                                    "tynk",
                                    "beton",
                                    "folia_dachowa",
                                    "dachowki",
                                    "bruk",
                                    "dachowka_trapezowa",
                                    "zelazo",
                                    "vegetables_points",
                                    "ryba_ploc",
                                    "ryba_okon",
                                    "ryba_karp",
                                    "ryba_szczupak",
                                    "ryba_diabel",
                                    "cebula",
                                    "marchewka",
                                    "siekiera",
                                    "mlotek",
                                    "kilof",
                                    "lopata"};
    // Adds power_1 to power_4, then event_rybny_ryba1 to event_rybny_ryba6, which have no
    // underscore before the number.
    for (int i = 1; i <= 4; ++i) ids.push_back("power_" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) ids.push_back("event_rybny_ryba" + std::to_string(i));
    // Proves that a listed id has a record. A record that is missing from the list is not
    // reported.
    for (const std::string& id : ids) EXPECT_NE(items->get_item_data(id), nullptr) << id;

    std::set<std::string> seen;
    // A lookup by id yields one record and would hide a second with the same id, so the group is
    // walked instead. The insertion reports false when the id was already in the set.
    for (Node* node : tree_.nodes_in_group("item_data")) {
        const auto* record = dynamic_cast<const ItemData*>(node);
        // Fatal, because the lines below dereference the record.
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(seen.insert(record->id()).second) << "two records for " << record->id();
        // Every item shows an icon in the menus; the loader has checked that the file exists.
        EXPECT_NE(record->texture, "") << record->id();
    }

    const ItemData* energy = items->get_item_data("akcja");
    // Energy starts full: its count equals its maximum.
    EXPECT_EQ(energy->max_count, 100);
    EXPECT_EQ(energy->count(), 100);
    EXPECT_EQ(items->get_item_data("coin")->count(), 100);
    EXPECT_EQ(items->get_item_data("autoregeneracja_wlacz_wylacz")->count(), 1);
    const ItemData* axe = items->get_item_data("siekiera");
    EXPECT_EQ(axe->type, ItemData::ITEM_TYPE::tools);
    EXPECT_EQ(axe->tool_type, ItemData::TOOL_TYPE::axe);
    EXPECT_EQ(axe->durability, 50);
    // At the upgrade level the content starts with, the bonus is nothing, so the axe's maximum
    // equals the 50 it starts with and the tool begins unworn.
    EXPECT_DOUBLE_EQ(axe->upgraded_max_durability(tool_upgrade_level(items->get_item_data("ulepszenie_narzedzi"))),
                     50.0);
    EXPECT_EQ(items->get_item_data("nasiona_wedki_1")->seed_type, ItemData::SEED_TYPE::event_rybny);
}

}  // namespace
}  // namespace orvik
