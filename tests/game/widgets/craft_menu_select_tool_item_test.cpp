/*
 * Tests the tile that shows one tool in the crafting menu and hands that tool to the menu when
 * pressed. The tile is built from its real scene file and given a record, either one that lives
 * elsewhere or one it takes over; it copies the picture and count to its child nodes at that
 * moment. A press passes the record on to the menu parent, if there is one.
 */
#include "game/widgets/craft_menu_select_tool_item.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "engine/label.hpp"
#include "engine/scene_loader.hpp"
#include "engine/sprite.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// A menu that remembers what its tiles handed it.
class TestMenu : public Node2D, public ToolSelectionMenu {
public:
    // Keeps the address, so the test can check that the very same record arrives and not an equal
    // copy.
    void _selected_tool(ItemData& item) override { chosen.push_back(&item); }
    std::vector<ItemData*> chosen;
};

class SelectToolItemTest : public testing::GameFixture {
protected:
    SelectToolItemTest() : axe(add_item("siekiera", 3)) { axe.texture = "images/items/siekiera.png"; }

    CraftMenuSelectToolItem& place_tile() {
        std::vector<ContentError> errors;
        std::unique_ptr<Node> node = content.instantiate("scenes/components/select_tool_item.json", &errors);
        for (const ContentError& error : errors) ADD_FAILURE() << error.to_text();
        auto* tile = dynamic_cast<CraftMenuSelectToolItem*>(node.get());
        if (!tile) throw std::runtime_error("the tile scene builds no tile");
        // The cast comes before the release, so if it fails and throws, node still owns the scene
        // and frees it. After the release the typed pointer takes over the ownership that
        // add_child needs.
        node.release();
        return tree.root().add_child(std::unique_ptr<CraftMenuSelectToolItem>(tile));
    }
    static std::string count_text(const CraftMenuSelectToolItem& tile) {
        return tile.get_node_as<Label>("Frame/Label")->text();
    }

    SceneLoader content{registry, ORVIK_SOURCE_DIR "/content"};
    ItemData& axe;
};

TEST_F(SelectToolItemTest, ShowsTheRecordOnceAndHandsItToItsMenu) {
    CraftMenuSelectToolItem& tile = place_tile();
    tile.set_item_data(axe);
    EXPECT_EQ(tile.get_node_as<Sprite>("Image")->texture(), "images/items/siekiera.png");
    EXPECT_EQ(count_text(tile), "3");
    axe.set_count(9);
    tree.step(1.0 / 60.0);
    EXPECT_EQ(count_text(tile), "3");  // the amount as the menu opened

    tile._on_SelectButton_pressed();  // no menu yet
    auto& menu = tree.root().make_child<TestMenu>();
    tile.set_menu_parent(menu);
    tile._on_SelectButton_pressed();
    EXPECT_EQ(menu.chosen, std::vector<ItemData*>{&axe});

    tree.root().remove_child(menu);
    // The tile notices by itself that its menu is gone, so the press below has no one to call and
    // must do nothing.
    EXPECT_EQ(tile.menu_parent(), nullptr);
    tile._on_SelectButton_pressed();
}

TEST_F(SelectToolItemTest, AShownOnlyRecordBelongsToTheTile) {
    CraftMenuSelectToolItem& tile = place_tile();
    std::unique_ptr<ItemData> shown = CraftMenuSelectToolItem::display_record("images/items/drewno.png", 12);
    // The reference is taken before the move empties the pointer. It does not keep the record
    // alive, so it turns false once the tile drops the record.
    const NodeRef<ItemData> record = shown->ref<ItemData>();
    tile.set_item_data(std::move(shown));
    EXPECT_EQ(count_text(tile), "12");
    EXPECT_EQ(tile.get_node_as<Sprite>("Image")->texture(), "images/items/drewno.png");
    EXPECT_EQ(items.get_item_data(""), nullptr);  // in no store

    tile.set_item_data(axe);
    EXPECT_FALSE(record);
    tile.set_item_data(CraftMenuSelectToolItem::display_record("images/items/drewno.png", 1));
    // This record was handed over as a temporary, so it can be reached only through the tile.
    // Removing the tile must free it too.
    const NodeRef<ItemData> second = tile.item_data()->ref<ItemData>();
    tree.root().remove_child(tile);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace orvik
