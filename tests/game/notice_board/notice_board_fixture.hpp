#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/base_button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/notice_board/notice_board.hpp"
#include "game/notice_board/notice_board_activator.hpp"
#include "game/notice_board/notice_board_data.hpp"
#include "game/notice_board/notice_board_need_item.hpp"
#include "game/notice_board/notice_board_page.hpp"
#include "game/notice_board/notice_board_reward_item.hpp"
#include "tests/support/component_world.hpp"

namespace orvik::testing {

// A play screen with the game's notice-board menu and its page and item scenes, and a few pools
// of orders in the catalogue:
// - "jeden": one set asking 4 wood and 2 nails, paying coins at tier 1 (wood is worth
//   [2, 3.12, ...], nails [1, 1.56, ...]: 15 coins) and 1 bonus charge;
// - "dwa_razy": one set that lists wood twice (3, then 5) and pays coins at tier 0;
// - "trzy": three sets of one need each (wood, nails, corn), each paying a fixed 30 coins;
// - "pusta": a pool without sets.
// The player holds 10 wood, 4 nails, no corn and no coins.
class NoticeBoardWorld : public ComponentWorld {
public:
    NoticeBoardWorld()
        : wood(add_item("drewno", 10)),
          nails(add_item("gwozdz", 4)),
          corn(add_item("kukurydza", 0)),
          coins(add_item("coin", 0)),
          bonus(add_item("bonus", 0)) {
        wood.texture = "images/items/drewno.png";
        temp.write("content/data/boards.json", pools());
        temp.write("content/data/prices.json", prices());
        Catalogue::of(data_manager).set_paths<NoticeBoardData>({"data/boards.json"});
        Catalogue::of(data_manager).set_paths<EconomyItemData>({"data/prices.json"});
        data_manager.load_data();
        EngineServices services = tree.services();
        services.loader = &content;  // the board makes its pages and views from the game's scenes
        tree.set_services(services);
        menu = &tree.root().add_child(instance<NoticeBoard>("scenes/components/notice_board.json"));
        step_seconds(kFrame);
        log.clear();
    }

    static constexpr double kFrame = 1.0 / 60.0;

    // An activator of the game's scene for a board, pressed as the player does.
    void open(const std::string& board_id, const std::vector<std::string>& pools) {
        auto built = instance<NoticeBoardActivator>("scenes/components/notice_board_activator.json");
        built->id = board_id;
        built->notice_boards_list = pools;
        NoticeBoardActivator& activator = tree.root().add_child(std::move(built));
        part<BaseButton>(activator, "Button").pressed.emit();
        activator.queue_free();
        step_seconds(kFrame);
    }
    NoticeBoardPage& page(size_t index) const { return *menu->pages().at(index); }
    static void fulfil(NoticeBoardPage& page) { part<BaseButton>(page, "Button").pressed.emit(); }
    static bool marked(const NoticeBoardPage& page) { return part(page, "Enable").visible(); }
    int stored_set(const std::string& save_id) const {
        const Variant& set = data_manager.get_temp_data("notice_board_page", save_id)->get("set");
        return set.is_null() ? -1 : static_cast<int>(set.as_int());
    }
    void store_set(const std::string& save_id, Variant set) {
        auto stored = std::make_shared<Dictionary>();
        stored->set("set", std::move(set));
        data_manager.add_temp_data("notice_board_page", save_id, stored);
    }
    // The item ids a page asks for, in their order.
    static std::vector<std::string> need_ids(const NoticeBoardPage& page) {
        std::vector<std::string> ids;
        for (const auto& [id, need] : page.need_items()) ids.push_back(id);
        return ids;
    }

    ItemData& wood;
    ItemData& nails;
    ItemData& corn;
    ItemData& coins;
    ItemData& bonus;
    NoticeBoard* menu = nullptr;

private:
    static std::string entry(const std::string& type, const std::string& id, const std::string& more) {
        return R"({"type": "NoticeBoardItemData", "name": ")" + type + id + R"(", "settings": {"type": ")" + type +
               R"(", "id": ")" + id + R"(", )" + more + "}}";
    }
    static std::string set(const std::string& name, const std::string& entries) {
        return R"({"type": "Node", "name": ")" + name + R"(", "children": [)" + entries + "]}";
    }
    static std::string pool(const std::string& id, const std::string& sets) {
        return R"({"type": "NoticeBoardData", "name": ")" + id + R"(", "settings": {"id": ")" + id +
               R"("}, "children": [)" + sets + "]}";
    }
    static std::string pools() {
        const std::string jeden = pool("jeden", set("Set0", entry("Need", "drewno", R"("count": 4)") + ", " +
                                                                entry("Need", "gwozdz", R"("count": 2)") + ", " +
                                                                entry("Reward", "coin", R"("price_tier": 1)") + ", " +
                                                                entry("Reward", "bonus", R"("count": 1)")));
        const std::string twice = pool("dwa_razy", set("Set0", entry("Need", "drewno", R"("count": 3)") + ", " +
                                                                   entry("Need", "gwozdz", R"("count": 1)") + ", " +
                                                                   entry("Need", "drewno", R"("count": 5)") + ", " +
                                                                   entry("Reward", "coin", R"("price_tier": 0)")));
        std::string three;
        const char* needs[] = {"drewno", "gwozdz", "kukurydza"};
        for (int i = 0; i < 3; ++i) {
            if (i > 0) three += ", ";
            three += set("Set" + std::to_string(i),
                         entry("Need", needs[i], R"("count": 1)") + ", " + entry("Reward", "coin", R"("count": 30)"));
        }
        return R"({"type": "Node", "children": [)" + jeden + ", " + twice + ", " + pool("trzy", three) + ", " +
               pool("pusta", "") + "]}";
    }
    static std::string prices() {
        return R"({"type": "Node", "children": [
            {"type": "EconomyItemData", "settings": {"id": "drewno", "price_tier": [2.0, 3.12, 4.8672, 7.592832, 11.84481792]}},
            {"type": "EconomyItemData", "settings": {"id": "gwozdz", "price_tier": [1.0, 1.56, 2.4336, 3.796416, 5.92240896]}}]})";
    }
};

class NoticeBoardTest : public ::testing::Test, public NoticeBoardWorld {};

}  // namespace orvik::testing
