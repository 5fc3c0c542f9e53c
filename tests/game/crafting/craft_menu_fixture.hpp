#pragma once

#include <gtest/gtest.h>
#include <string>

#include "engine/base_button.hpp"
#include "engine/label.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/crafting/craft_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/crafting/craft_menu.hpp"
#include "game/crafting/craft_menu_item.hpp"
#include "game/crafting/craft_menu_select_tool.hpp"
#include "game/widgets/craft_menu_select_tool_item.hpp"
#include "game/work/button_bar.hpp"
#include "game/work/use_item.hpp"
#include "tests/support/component_world.hpp"

namespace orvik::testing {

// A play screen with the game's crafting menu, its row and tile scenes, and the recipes of a
// few stations in the catalogue:
// - "warsztat": boards from 2 wood (length 10, the tutorial's), nails from 1 iron (4 a craft,
//   bonus 2), tiles from 2 bricks and 4 nails, firewood from 1 wood (2 a craft, limit 5), and
//   boards sawn with a saw that is not spent; the hammer works all but the firewood (an axe);
// - "dziewiec" and "osiem": 9 and 8 recipes of sticks from wood, with a designer's note node
//   among the nine;
// - "zepsuta": a recipe naming an item without a record and one with a negative amount.
// The hammer (level 1) and the pickaxe (level 2) are of one tool kind; the player holds one of
// each, ten wood, four bricks and full energy, with auto-click off so every press is a tick.
class CraftWorld : public ComponentWorld {
public:
    CraftWorld()
        : energy(add_item("akcja", 100, 100)),
          hammer(add_tool("mlotek", 1, ItemData::TOOL_TYPE::hammer)),
          axe(add_tool("siekiera", 1, ItemData::TOOL_TYPE::axe)),
          pickaxe(add_tool("kilof", 1, ItemData::TOOL_TYPE::hammer)),
          wood(add_item("drewno", 10)),
          iron(add_item("zelazo", 0)),
          nails(add_item("gwozdz", 0)),
          bricks(add_item("brick", 4)),
          boards(add_item("wood_board", 0)),
          roof_tiles(add_item("dachowki", 0)),
          firewood(add_item("kominkowe", 0)),
          sticks(add_item("patyk", 0)),
          saw(add_item("pila", 1)),
          bonus(add_item("bonus", 0)) {
        add_item("punkty_narzedzi", 0);
        add_item("ulepszenie_narzedzi", 0);
        add_item("autoklik", 0, 5);
        add_item("autoklik_wlacz_wylacz", 1);
        pickaxe.level = 2;
        hammer.use_sound = "sounds/chop.ogg";
        translation.load_csv_text("keys,en\nUI_CRAFT,Craft\nWHY_MISSING,Missing:\nWHY_STOCK_FULL,Stock full\n", "test");
        temp.write("content/data/crafts.json", recipes());
        Catalogue::of(data_manager).set_paths<CraftData>({"data/crafts.json"});
        data_manager.load_data();  // from the test's own data scene
        EngineServices services = tree.services();
        services.loader = &content;  // the menu makes its rows and tiles from the game's scenes
        tree.set_services(services);
        menu = &tree.root().add_child(instance<CraftMenu>("scenes/components/craft_menu.json"));
        step_seconds(kFrame);
        log.clear();
    }

    static constexpr double kFrame = 1.0 / 60.0;

    ItemData& add_tool(const std::string& id, int64_t count, ItemData::TOOL_TYPE kind) {
        ItemData& tool = add_item(id, count);
        tool.type = ItemData::ITEM_TYPE::tools;
        tool.tool_type = kind;
        tool.max_durability = 40;
        tool.durability = 40;
        tool.texture = "images/items/" + id + ".png";
        return tool;
    }

    // Opens the menu on a station, as its button does, and lets a frame pass.
    void open(const std::string& station, int rows_count = 10) {
        menu->set_rows_count(rows_count);
        menu->show_craft(station);
        step_seconds(kFrame);
    }
    CraftMenuItem& row(size_t index) const { return *menu->rows().at(index); }
    static ButtonBar& bar(const CraftMenuItem& row) { return *row.use_item()->active_bar(); }
    // A whole craft at auto-click level 0: a press for each tick, then the frames that end the
    // press block.
    void craft(const CraftMenuItem& row) {
        for (int i = 0; i < row.max_progress() + 2; ++i) bar(row)._on_Button_pressed();
        step_seconds(0.2);
    }
    // A tap on the press area's centre, as a player makes it, and the frame after it.
    void tap(const BaseButton& button) {
        const Vec2 at = button.global_position();
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
        tree.step(kFrame);
    }
    static std::string text(const Node& owner, const std::string& path) { return part<Label>(owner, path).text(); }

    ItemData& energy;
    ItemData& hammer;
    ItemData& axe;
    ItemData& pickaxe;
    ItemData& wood;
    ItemData& iron;
    ItemData& nails;
    ItemData& bricks;
    ItemData& boards;
    ItemData& roof_tiles;
    ItemData& firewood;
    ItemData& sticks;
    ItemData& saw;
    ItemData& bonus;
    CraftMenu* menu = nullptr;

private:
    static std::string recipe(const std::string& name, const std::string& settings) {
        return R"({"type": "CraftItemData", "name": ")" + name + R"(", "settings": {)" + settings + "}}";
    }
    static std::string sticks_station(const std::string& id, int count, bool with_note) {
        std::string children;
        for (int i = 0; i < count; ++i) {
            if (with_note && i == 2) children += R"({"type": "Node", "name": "Note"}, )";
            children += recipe("Sticks" + std::to_string(i),
                               R"("tool_id": "siekiera", "need_id": "drewno", "received_id": "patyk")");
            if (i + 1 < count) children += ", ";
        }
        return R"({"type": "CraftData", "settings": {"id": ")" + id + R"("}, "children": [)" + children + "]}";
    }
    static std::string recipes() {
        const std::string warsztat =
            R"({"type": "CraftData", "settings": {"id": "warsztat"}, "children": [)" +
            recipe("Boards", R"("tool_id": "mlotek", "max_progress": 10, "need_id": "drewno", "need_count": 2,
                                "received_id": "wood_board", "is_tutorial": true)") +
            ", " +
            recipe("Nails", R"("tool_id": "mlotek", "max_progress": 2, "need_id": "zelazo", "received_id": "gwozdz",
                               "received_count": 4, "bonus": 2)") +
            ", " + recipe("Tiles", R"("tool_id": "mlotek", "max_progress": 4, "need_id": "brick", "need_count": 2,
                               "need_id_2": "gwozdz", "need_count_2": 4, "received_id": "dachowki")") +
            ", " +
            recipe("Firewood",
                   R"("tool_id": "siekiera", "max_progress": 2, "need_id": "drewno", "received_id": "kominkowe",
                                  "received_count": 2, "received_limit": 5)") +
            ", " + recipe("Sawn", R"("tool_id": "mlotek", "max_progress": 1, "need_id": "pila", "need_no_cost": true,
                              "received_id": "wood_board", "received_count": 3)") +
            "]}";
        const std::string zepsuta =
            R"({"type": "CraftData", "settings": {"id": "zepsuta"}, "children": [)" +
            recipe("Ghost", R"("tool_id": "mlotek", "need_id": "duch", "received_id": "patyk")") + ", " +
            recipe("Negative",
                   R"("tool_id": "mlotek", "need_id": "drewno", "need_count": -3, "received_id": "patyk")") +
            "]}";
        return R"({"type": "Node", "children": [)" + warsztat + ", " + sticks_station("dziewiec", 9, true) + ", " +
               sticks_station("osiem", 8, false) + ", " + zepsuta + "]}";
    }
};

class CraftMenuTest : public ::testing::Test, public CraftWorld {};

}  // namespace orvik::testing
