/*
 * Loads the manager scenes from the real content and checks the records that the catalogue then
 * holds. One test asks that loading finishes with no errors or extra log lines and that known
 * records can be found. The other walks the record trees and looks up each item id they name among
 * the item records. Both must call load_data before they search, as the constructor only builds
 * the scenes and finds the managers.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/economy_item_resource_data.hpp"
#include "game/crafting/craft_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/game_classes.hpp"
#include "game/missions/mission_data.hpp"
#include "game/missions/mission_page_item_data.hpp"
#include "game/notice_board/notice_board_data.hpp"
#include "game/notice_board/notice_board_item_data.hpp"
#include "game/record_kinds.hpp"
#include "game/shop/purchase_data.hpp"
#include "game/shop/purchase_item_data.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data_container.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// The catalogue as the designers' content fills it.
class CatalogueContent : public ::testing::Test {
protected:
    // The loader is put into the tree's services before the managers enter the tree. A manager
    // that is not found stays null here, because gtest's ASSERT macros cannot be used in a
    // constructor; the tests check the pointers they rely on.
    CatalogueContent() {
        register_engine_classes(registry_);
        register_game_classes(registry_);
        EngineServices services;
        services.loader = &loader_;
        tree_.set_services(services);
        tree_.root().add_child(loader_.instantiate("scenes/globals/manager.json", &errors_));
        tree_.root().add_child(loader_.instantiate("scenes/globals/data_manager.json", &errors_));
        data_ = DataManager::of(tree_.root());
        if (data_) catalogue_ = &Catalogue::of(*data_);
        items_ = ItemDataContainer::of(tree_.root());
    }

    // Uses items_ unchecked, so the caller must have asserted it first. The failure is not fatal,
    // so one run reports every bad id.
    void expect_item(const std::string& id, const std::string& where) {
        EXPECT_NE(items_->get_item_data(id), nullptr) << where << " names \"" << id << "\", which has no item record";
    }
    // Every record below the node, the node itself included.
    static void each(const Node& node, const std::function<void(const Node&)>& visit) {
        visit(node);
        for (const auto& child : node.children()) each(*child, visit);
    }

    // Order matters: members are destroyed in reverse, so the tree goes before the loader and the
    // registry, and the loader before the registry it refers to. The log capture comes first and
    // so covers everything built after it.
    LogCapture log_;
    ClassRegistry registry_;
    SceneLoader loader_{registry_, ORVIK_SOURCE_DIR "/content"};
    std::vector<ContentError> errors_;
    SceneTree tree_;
    DataManager* data_ = nullptr;
    Catalogue* catalogue_ = nullptr;
    ItemDataContainer* items_ = nullptr;
};

TEST_F(CatalogueContent, EveryDataSceneLoadsWithoutFaults) {
    ASSERT_NE(data_, nullptr);
    // Each kind must have at least one path set; otherwise the load below could succeed with
    // nothing of that kind to read. The message names the setting that is empty.
    for_each_record_kind(
        [&]<class T>(const RecordKind<T>& kind) { EXPECT_FALSE(catalogue_->paths<T>().empty()) << kind.setting; });
    data_->load_data();
    for (const ContentError& error : errors_) ADD_FAILURE() << error.to_text();
    // An exact match: any other line logged since the fixture was built fails the test.
    EXPECT_EQ(log_.lines(), std::vector<std::string>{"load data complete"});
    EXPECT_NE(catalogue_->find<EconomyItemData>("coin"), nullptr);
    EXPECT_NE(catalogue_->find<CraftData>("tartak"), nullptr);
    EXPECT_NE(catalogue_->find<CraftData>("kuznia"), nullptr);
    EXPECT_NE(catalogue_->find<DropItemManager>("skrzynka_niespodzianka"), nullptr);
    EXPECT_NE(catalogue_->find<DropItemManager>("stacja_las"), nullptr);
    EXPECT_NE(catalogue_->find<DropItemManager>("surprise_1"), nullptr);
    EXPECT_NE(catalogue_->find<MissionData>("soltys"), nullptr);
    EXPECT_NE(catalogue_->find<NoticeBoardData>("wioska_surowce"), nullptr);
    EXPECT_EQ(catalogue_->all<PurchaseData>().size(), 5u);
}

TEST_F(CatalogueContent, EveryItemIdInTheDataHasAnItemRecord) {
    ASSERT_NE(items_, nullptr);
    data_->load_data();
    std::vector<const Node*> tops;
    for (const auto& [id, record] : catalogue_->all<PurchaseData>()) tops.push_back(record);
    for (const char* id : {"tartak", "kuznia"}) tops.push_back(catalogue_->find<CraftData>(id));
    for (const auto& [id, record] : catalogue_->all<DropItemManager>()) tops.push_back(record);
    for (const auto& [id, record] : catalogue_->all<MissionData>()) tops.push_back(record);
    for (const auto& [id, record] : catalogue_->all<NoticeBoardData>()) tops.push_back(record);
    // Coin is a single price record, so the walk starts from its parent to take in what stands
    // beside it.
    tops.push_back(catalogue_->find<EconomyItemData>("coin")->parent());
    for (const Node* top : tops) {
        // A craft looked up by id may be null, and the walk takes a reference, so the test stops
        // here in that case.
        ASSERT_NE(top, nullptr);
        each(*top, [&](const Node& node) {
            const std::string where = node.path();
            // Separate ifs and no else: each node is tried against each record type, and one that
            // matches none is only passed through to its children.
            if (auto* r = dynamic_cast<const EconomyItemData*>(&node)) expect_item(r->id, where);
            if (auto* r = dynamic_cast<const EconomyItemResourceData*>(&node)) {
                expect_item(r->id, where);
                // A resource needs both an item record and a price record of its own under the
                // same id.
                EXPECT_NE(catalogue_->find<EconomyItemData>(r->id), nullptr)
                    << where << ": resource without a price record";
            }
            if (auto* r = dynamic_cast<const CraftItemData*>(&node)) {
                for (const std::string& id : {r->tool_id, r->need_id, r->received_id}) expect_item(id, where);
                // The second ingredient is optional and an empty id means there is none, while the
                // three ids above must always resolve.
                if (!r->need_id_2.empty()) expect_item(r->need_id_2, where);
            }
            if (auto* r = dynamic_cast<const DropItemData*>(&node)) expect_item(r->id, where);
            if (auto* r = dynamic_cast<const MissionPageItemData*>(&node)) expect_item(r->id, where);
            if (auto* r = dynamic_cast<const NoticeBoardItemData*>(&node)) expect_item(r->id, where);
            if (auto* r = dynamic_cast<const PurchaseItemData*>(&node)) expect_item(r->item_id, where);
        });
    }
}

}  // namespace
}  // namespace orvik
