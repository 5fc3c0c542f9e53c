#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catalogue/craft_data.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/mission_data.hpp"
#include "game/catalogue/notice_board_data.hpp"
#include "game/catalogue/purchase_data.hpp"
#include "game/state/data_manager.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

using Type = DataManager::DataType;

class Catalogue : public testing::GameFixture {
protected:
    void paths(Type type, std::vector<std::string> files) { data_manager.set_data_paths(type, std::move(files)); }
};

TEST_F(Catalogue, LookupsFindNothingBeforeTheLoad) {
    temp.write("content/data/crafts.json", R"({"type": "Node", "children": [{"type": "CraftData", "settings": {"id": "tartak"}}]})");
    paths(Type::Craft, {"data/crafts.json"});
    EXPECT_EQ(data_manager.get_craft_data("tartak"), nullptr);
    EXPECT_EQ(data_manager.get_economy_data(""), nullptr);
    EXPECT_EQ(data_manager.get_drop_data(""), nullptr);
    EXPECT_EQ(data_manager.get_mission_data(""), nullptr);
    EXPECT_EQ(data_manager.get_notice_board_data(""), nullptr);
    EXPECT_TRUE(data_manager.get_all_purchase_data().empty());

    data_manager.load_data();
    EXPECT_NE(data_manager.get_craft_data("tartak"), nullptr);
    EXPECT_EQ(data_manager.get_craft_data("kuznia"), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"load data complete"});
}

TEST_F(Catalogue, CollectsEveryRecordBelowTheTopAtAnyDepthButNeverTheTop) {
    temp.write("content/data/crafts.json", R"({"type": "CraftData", "settings": {"id": "top"}, "children": [
        {"type": "Node", "name": "Group", "children": [
            {"type": "CraftData", "name": "Outer", "settings": {"id": "outer"}, "children": [
                {"type": "CraftData", "name": "Inner", "settings": {"id": "inner"}}]}]},
        {"type": "CraftData", "name": "Blank"}]})");
    paths(Type::Craft, {"data/crafts.json"});
    data_manager.load_data();

    EXPECT_EQ(data_manager.get_craft_data("top"), nullptr);
    CraftData* outer = data_manager.get_craft_data("outer");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->name(), "Outer");
    EXPECT_EQ(data_manager.get_craft_data("inner")->name(), "Inner");
    EXPECT_EQ(data_manager.get_craft_data("")->name(), "Blank");  // an empty id is an id too
}

TEST_F(Catalogue, EachKindIsReadOnlyFromItsOwnPathList) {
    temp.write("content/data/economy.json", R"({"type": "Node", "children": [
        {"type": "EconomyItemData", "settings": {"id": "drewno"}},
        {"type": "DropItemManager", "settings": {"id": "stray"}}]})");
    temp.write("content/data/drops.json", R"({"type": "Node", "children": [
        {"type": "DropItemManager", "settings": {"id": "skrzynka"}, "children": [{"type": "DropItemData", "settings": {"id": "patyk"}}]}]})");
    temp.write("content/data/missions.json", R"({"type": "Node", "children": [{"type": "MissionData", "settings": {"id": "jan"}}]})");
    temp.write("content/data/board.json", R"({"type": "Node", "children": [{"type": "NoticeBoardData", "settings": {"id": "tablica"}}]})");
    paths(Type::Economy, {"data/economy.json"});
    paths(Type::Drop, {"data/drops.json"});
    paths(Type::Mission, {"data/missions.json"});
    paths(Type::NoticeBoard, {"data/board.json"});
    data_manager.load_data();

    EXPECT_NE(data_manager.get_economy_data("drewno"), nullptr);
    EXPECT_EQ(data_manager.get_drop_data("stray"), nullptr);
    EXPECT_NE(data_manager.get_mission_data("jan"), nullptr);
    EXPECT_NE(data_manager.get_notice_board_data("tablica"), nullptr);
    EXPECT_EQ(data_manager.get_economy_data("skrzynka"), nullptr);

    // The scenes stay outside the game, so an entry never fetches its item record.
    add_item("patyk", 3);
    DropItemManager* table = data_manager.get_drop_data("skrzynka");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->is_inside_tree());
    ASSERT_NE(table->get_first_item_data(), nullptr);
    EXPECT_EQ(table->get_first_item_data()->item_data_handle(), nullptr);
    EXPECT_EQ(table->get_items().size(), 1u);  // the scene is alive and drawable
}

TEST_F(Catalogue, ALaterRecordOfAnIdWinsAndKeepsTheFirstPlace) {
    temp.write("content/data/econ_a.json", R"({"type": "Node", "children": [
        {"type": "EconomyItemData", "name": "First", "settings": {"id": "coin"}}]})");
    temp.write("content/data/econ_b.json", R"({"type": "Node", "children": [
        {"type": "EconomyItemData", "name": "Second", "settings": {"id": "coin"}}]})");
    temp.write("content/data/shop.json", R"({"type": "Node", "children": [
        {"type": "PurchaseData", "name": "B1", "settings": {"id": "B"}},
        {"type": "PurchaseData", "name": "A", "settings": {"id": "A"}},
        {"type": "PurchaseData", "name": "B2", "settings": {"id": "B"}}]})");
    paths(Type::Economy, {"data/econ_a.json", "data/econ_b.json"});
    paths(Type::Purchase, {"data/shop.json"});
    data_manager.load_data();

    EXPECT_EQ(data_manager.get_economy_data("coin")->name(), "Second");
    std::vector<std::string> order;
    for (const auto& [id, pack] : data_manager.get_all_purchase_data()) order.push_back(id + "=" + pack->name());
    EXPECT_EQ(order, (std::vector<std::string>{"B=B2", "A=A"}));

    // The map is the catalogue's own: what the shop writes into a record stays there.
    data_manager.get_all_purchase_data().find("A")->set_price("4,99 zł");
    EXPECT_EQ(data_manager.get_all_purchase_data().find("A")->price(), "4,99 zł");
}

TEST_F(Catalogue, APathWithoutASceneIsLoggedAndTheRestLoads) {
    temp.write("content/data/broken.json", "{\"type\": ");
    temp.write("content/data/crafts.json", R"({"type": "Node", "children": [{"type": "CraftData", "settings": {"id": "tartak"}}]})");
    paths(Type::Craft, {"data/missing.json", "data/broken.json", "data/crafts.json"});
    data_manager.load_data();

    EXPECT_NE(data_manager.get_craft_data("tartak"), nullptr);
    EXPECT_TRUE(log.contains("DataManager: cannot load data scene data/missing.json"));
    EXPECT_TRUE(log.contains("DataManager: cannot load data scene data/broken.json"));
    EXPECT_EQ(log.lines().back(), "load data complete");
}

TEST_F(Catalogue, LoadsOncePerRun) {
    temp.write("content/data/crafts.json", R"({"type": "Node", "children": [{"type": "CraftData", "settings": {"id": "tartak"}}]})");
    paths(Type::Craft, {"data/crafts.json"});
    data_manager.load_data();
    CraftData* recipes = data_manager.get_craft_data("tartak");
    log.clear();

    data_manager.load_data();
    EXPECT_EQ(data_manager.get_craft_data("tartak"), recipes);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"DataManager: data already loaded"});
}

TEST(CatalogueOutsideAGame, WithoutASceneLoaderNothingLoads) {
    LogCapture log;
    DataManager data_manager;
    data_manager.load_data();
    EXPECT_FALSE(data_manager.data_loaded());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"DataManager: no scene loader; data not loaded"});
}

}  // namespace
}  // namespace orvik
