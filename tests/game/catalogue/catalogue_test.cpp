/*
 * Scene files turned into typed records are checked here. A typical test writes JSON scenes into a
 * temporary content folder, puts their paths in the list of a record kind, calls load_data and
 * then looks records up by id. The paths have to be set before load_data, because a second load is
 * refused and leaves the first one's records in place. Setup, load and lookups all go through the
 * fixture's one data_manager, from which the catalogue is reached. Several tests compare the whole
 * log, so an unexpected extra line fails them as well.
 */
#include "game/catalogue/catalogue.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/crafting/craft_data.hpp"
#include "game/missions/mission_data.hpp"
#include "game/notice_board/notice_board_data.hpp"
#include "game/record_kinds.hpp"
#include "game/shop/purchase_data.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

class CatalogueLoad : public testing::GameFixture {
protected:
    Catalogue& catalogue() { return Catalogue::of(data_manager); }
    // T cannot be deduced from the file names, so callers name the record kind explicitly, as in
    // paths<CraftData>(...). The list is taken by value so that it can be moved on into the
    // catalogue.
    template <class T>
    void paths(std::vector<std::string> files) {
        catalogue().set_paths<T>(std::move(files));
    }
};

TEST_F(CatalogueLoad, LookupsFindNothingBeforeTheLoad) {
    temp.write("content/data/crafts.json",
               R"({"type": "Node", "children": [{"type": "CraftData", "settings": {"id": "tartak"}}]})");
    paths<CraftData>({"data/crafts.json"});
    EXPECT_EQ(catalogue().find<CraftData>("tartak"), nullptr);
    for_each_record_kind([&]<class T>(const RecordKind<T>& kind) {
        // The empty id is asked for on purpose: after a load it can name a real record, so before
        // one it must find nothing rather than some default.
        EXPECT_EQ(catalogue().find<T>(""), nullptr) << kind.setting;
        EXPECT_TRUE(catalogue().all<T>().empty()) << kind.setting;
    });

    data_manager.load_data();
    EXPECT_NE(catalogue().find<CraftData>("tartak"), nullptr);
    EXPECT_EQ(catalogue().find<CraftData>("kuznia"), nullptr);
    // The exact comparison also shows that neither the lookups before the load nor the miss on
    // "kuznia" writes a line.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"load data complete"});
}

TEST_F(CatalogueLoad, CollectsEveryRecordBelowTheTopAtAnyDepthButNeverTheTop) {
    // The top node is itself a CraftData, to show that it is skipped even when its class matches.
    // Outer sits below a plain Node and Inner below another record, so the search has to go on
    // through both. Blank has no settings and so keeps an empty id.
    temp.write("content/data/crafts.json", R"({"type": "CraftData", "settings": {"id": "top"}, "children": [
        {"type": "Node", "name": "Group", "children": [
            {"type": "CraftData", "name": "Outer", "settings": {"id": "outer"}, "children": [
                {"type": "CraftData", "name": "Inner", "settings": {"id": "inner"}}]}]},
        {"type": "CraftData", "name": "Blank"}]})");
    paths<CraftData>({"data/crafts.json"});
    data_manager.load_data();

    EXPECT_EQ(catalogue().find<CraftData>("top"), nullptr);
    CraftData* outer = catalogue().find<CraftData>("outer");
    // ASSERT rather than EXPECT, since the next line reads through the pointer.
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->name(), "Outer");
    EXPECT_EQ(catalogue().find<CraftData>("inner")->name(), "Inner");
    EXPECT_EQ(catalogue().find<CraftData>("")->name(), "Blank");  // an empty id is an id too
}

TEST_F(CatalogueLoad, EachKindIsReadOnlyFromItsOwnPathList) {
    // The stray drop table is a valid record, but its file is listed for EconomyItemData only, so
    // the lookup for DropItemManager must miss it.
    temp.write("content/data/economy.json", R"({"type": "Node", "children": [
        {"type": "EconomyItemData", "settings": {"id": "drewno"}},
        {"type": "DropItemManager", "settings": {"id": "stray"}}]})");
    temp.write("content/data/drops.json", R"({"type": "Node", "children": [
        {"type": "DropItemManager", "settings": {"id": "skrzynka"}, "children": [{"type": "DropItemData", "settings": {"id": "patyk"}}]}]})");
    temp.write("content/data/missions.json",
               R"({"type": "Node", "children": [{"type": "MissionData", "settings": {"id": "jan"}}]})");
    temp.write("content/data/board.json",
               R"({"type": "Node", "children": [{"type": "NoticeBoardData", "settings": {"id": "tablica"}}]})");
    paths<EconomyItemData>({"data/economy.json"});
    paths<DropItemManager>({"data/drops.json"});
    paths<MissionData>({"data/missions.json"});
    paths<NoticeBoardData>({"data/board.json"});
    data_manager.load_data();

    EXPECT_NE(catalogue().find<EconomyItemData>("drewno"), nullptr);
    EXPECT_EQ(catalogue().find<DropItemManager>("stray"), nullptr);
    EXPECT_NE(catalogue().find<MissionData>("jan"), nullptr);
    EXPECT_NE(catalogue().find<NoticeBoardData>("tablica"), nullptr);
    // Ids are kept apart by kind: "skrzynka" exists as a drop table and still is not found as an
    // economy record.
    EXPECT_EQ(catalogue().find<EconomyItemData>("skrzynka"), nullptr);

    // The scenes stay outside the game, so an entry never fetches its item record.
    add_item("patyk", 3);
    DropItemManager* table = catalogue().find<DropItemManager>("skrzynka");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->is_inside_tree());
    ASSERT_NE(table->get_first_item_data(), nullptr);
    // An item record with the id "patyk" was added above, so the null handle comes from the entry
    // being outside the tree and not from an unknown id.
    EXPECT_EQ(table->get_first_item_data()->item_data_handle(), nullptr);
    EXPECT_EQ(table->get_items().size(), 1u);  // the scene is alive and drawable
}

TEST_F(CatalogueLoad, ALaterRecordOfAnIdWinsAndKeepsTheFirstPlace) {
    temp.write("content/data/econ_a.json", R"({"type": "Node", "children": [
        {"type": "EconomyItemData", "name": "First", "settings": {"id": "coin"}}]})");
    temp.write("content/data/econ_b.json", R"({"type": "Node", "children": [
        {"type": "EconomyItemData", "name": "Second", "settings": {"id": "coin"}}]})");
    // B1 takes the first place, A the second, and B2 then replaces B1 where it stands, which gives
    // the order B, A with B2 as the record of "B".
    temp.write("content/data/shop.json", R"({"type": "Node", "children": [
        {"type": "PurchaseData", "name": "B1", "settings": {"id": "B"}},
        {"type": "PurchaseData", "name": "A", "settings": {"id": "A"}},
        {"type": "PurchaseData", "name": "B2", "settings": {"id": "B"}}]})");
    // The order of the path list decides between files: econ_b.json is read after econ_a.json, so
    // its "coin" wins.
    paths<EconomyItemData>({"data/econ_a.json", "data/econ_b.json"});
    paths<PurchaseData>({"data/shop.json"});
    data_manager.load_data();

    EXPECT_EQ(catalogue().find<EconomyItemData>("coin")->name(), "Second");
    std::vector<std::string> order;
    for (const auto& [id, pack] : catalogue().all<PurchaseData>()) order.push_back(id + "=" + pack->name());
    EXPECT_EQ(order, (std::vector<std::string>{"B=B2", "A=A"}));

    // The map is the catalogue's own: what the shop writes into a record stays there.
    catalogue().all<PurchaseData>().find("A")->price = "4,99 zł";
    // The record is looked up afresh, so the new price shows only if both calls reach the same
    // record and not a copy.
    EXPECT_EQ(catalogue().all<PurchaseData>().find("A")->price, "4,99 zł");
}

TEST_F(CatalogueLoad, APathWithoutASceneIsLoggedAndTheRestLoads) {
    // The text breaks off in the middle of an object, so this file exists but cannot be parsed,
    // unlike missing.json, which is never written.
    temp.write("content/data/broken.json", "{\"type\": ");
    temp.write("content/data/crafts.json",
               R"({"type": "Node", "children": [{"type": "CraftData", "settings": {"id": "tartak"}}]})");
    // The good file stands last, so finding its record proves that the load went on past both
    // failures.
    paths<CraftData>({"data/missing.json", "data/broken.json", "data/crafts.json"});
    data_manager.load_data();

    EXPECT_NE(catalogue().find<CraftData>("tartak"), nullptr);
    EXPECT_TRUE(log.contains("DataManager: cannot load data scene data/missing.json"));
    EXPECT_TRUE(log.contains("DataManager: cannot load data scene data/broken.json"));
    EXPECT_EQ(log.lines().back(), "load data complete");
}

TEST_F(CatalogueLoad, LoadsOncePerRun) {
    temp.write("content/data/crafts.json",
               R"({"type": "Node", "children": [{"type": "CraftData", "settings": {"id": "tartak"}}]})");
    paths<CraftData>({"data/crafts.json"});
    data_manager.load_data();
    CraftData* recipes = catalogue().find<CraftData>("tartak");
    // Clearing the log leaves only what the second load writes for the comparison below.
    log.clear();

    data_manager.load_data();
    // The same address, and not just an equal record, is expected: a pointer taken after the first
    // load must still be the catalogue's record after the second call.
    EXPECT_EQ(catalogue().find<CraftData>("tartak"), recipes);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"DataManager: data already loaded"});
}

// Each kind's path list is a setting of DataManager under the kind's name, read back as written.
TEST_F(CatalogueLoad, EveryKindsPathListIsADataManagerSetting) {
    const ClassInfo* cls = registry.find("DataManager");
    ASSERT_NE(cls, nullptr);
    for_each_record_kind([&]<class T>(const RecordKind<T>& kind) {
        SCOPED_TRACE(kind.setting);
        const SettingInfo* setting = registry.find_setting(*cls, kind.setting);
        // A failed ASSERT leaves only this call of the lambda, and the trace above names the kind
        // it failed for.
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->type.describe(), "list of texts");
        EXPECT_EQ(setting->get(data_manager), Variant::new_array({}));
        const std::string path = "data/" + std::string(kind.setting) + ".json";
        // The value is written through the generic setting and read back both through the typed
        // paths and through the setting, so the two must work on the same list.
        setting->set(data_manager, Variant::new_array({Variant(path)}));
        EXPECT_EQ(catalogue().paths<T>(), std::vector<std::string>{path});
        EXPECT_EQ(setting->get(data_manager), Variant::new_array({Variant(path)}));
    });
}

// A plain TEST without the game fixture, so the DataManager is never given a scene loader. The
// load then has to end with one log line and leave data_loaded() false.
TEST(CatalogueOutsideAGame, WithoutASceneLoaderNothingLoads) {
    LogCapture log;
    DataManager data_manager;
    data_manager.load_data();
    EXPECT_FALSE(data_manager.data_loaded());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"DataManager: no scene loader; data not loaded"});
}

TEST_F(CatalogueLoad, ItemRecordsTakeTheirTiersFromTheEconomyAndTheUnpricedAreNamedOnce) {
    // The two records differ in length, five tiers against two, to show that an item takes the
    // whole list and is not filled up to a fixed number.
    temp.write("content/data/economy.json", R"({"type": "Node", "children": [
        {"type": "EconomyItemData", "name": "drewno", "settings": {"id": "drewno", "price_tier": [2, 3.12, 4.8672, 7.592832, 11.84481792]}},
        {"type": "EconomyItemData", "name": "kamien", "settings": {"id": "kamien", "price_tier": [3, 4.68]}}]})");
    paths<EconomyItemData>({"data/economy.json"});
    ItemData& wood = add_item("drewno", 0);
    ItemData& stone = add_item("kamien", 0);
    stone.price_tier = {9, 9, 9, 9, 9};       // a hand-copied tier gives way to the economy's
    ItemData& energy = add_item("akcja", 0);  // a counter, not goods: unpriced by design
    ItemData& nails = add_item("gwozdz", 0);
    // The type is what sets nails and seeds apart from the untouched "akcja": without a price
    // record, both of these are named in the log, while "akcja" is passed over.
    nails.type = ItemData::ITEM_TYPE::items;
    ItemData& seeds = add_item("nasiona_ziol", 0);
    seeds.type = ItemData::ITEM_TYPE::seeds;
    // Copied before the load, so the checks below compare with the value the class starts with
    // even if the load were to change the energy record.
    const std::vector<double> class_default = energy.price_tier;
    data_manager.load_data();

    EXPECT_EQ(wood.price_tier, (std::vector<double>{2, 3.12, 4.8672, 7.592832, 11.84481792}));
    // The five nines are replaced as a whole; none of them stays behind the two tiers of the
    // economy record.
    EXPECT_EQ(stone.price_tier, (std::vector<double>{3, 4.68}));
    EXPECT_EQ(energy.price_tier, class_default);
    EXPECT_EQ(nails.price_tier, class_default);
    EXPECT_EQ(seeds.price_tier, class_default);
    // Both unpriced items share one line, written before the load reports that it is complete.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Catalogue: no economy record prices gwozdz, nasiona_ziol; their "
                                                     "price tiers stay as the item records set them",
                                                     "load data complete"}));
}

}  // namespace
}  // namespace orvik
