#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base_button.hpp"
#include "engine/label.hpp"
#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/ads/rewarded_video.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/rewards/drop_item_menu.hpp"
#include "game/widgets/craft_menu_select_tool_item.hpp"
#include "tests/support/component_world.hpp"

namespace orvik::testing {

// The rewarded-video service as a requesting menu sees it: a video is ready or not, a request
// is remembered, and the test decides when the reward comes.
class FakeAds : public Node, public RewardedVideos {
public:
    FakeAds() : Node("Ads") {}

    bool disabled() const override { return !ready; }
    void show_ads_from_object(Node& object, std::string_view log_event) override {
        requests.emplace_back(log_event);
        requester = object.ref<Node>();
        ready = false;  // the video is being shown
    }
    // The video of the last request ends with its reward.
    void reward() {
        if (auto* asking = dynamic_cast<RewardedVideoRequester*>(requester.get())) asking->_on_rewarded();
        requester.reset();
    }

    bool ready = false;
    std::vector<std::string> requests;
    NodeRef<Node> requester;
};

// Whether the catalogue holds the surprise box's table.
enum class SurpriseTable { stocked, missing };

// A play scene with the game's drop menu over it, the rewarded-video service and a catalogue of
// drop tables whose rewards are fixed: "skrzynka" gives one stone and two wood, "surprise_1"
// one rubin (unless asked to be missing), "zepsuta" one wood and one unit of an item that has no
// record, and "losowa" draws one to five units at random.
class DropWorld : public ComponentWorld {
public:
    explicit DropWorld(SurpriseTable surprise = SurpriseTable::stocked)
        : wood(add_item("drewno", 0)),
          stone(add_item("kamien", 0)),
          rubin(add_item("rubin", 0)),
          ads(tree.root().make_child<FakeAds>()),
          play(tree.root().make_child<Node2D>("Play")) {
        add_item("autoklik", 0, 5);
        add_item("autoklik_wlacz_wylacz", 1);
        wood.texture = "images/items/drewno.png";
        stone.texture = "images/items/kamien.png";
        rubin.texture = "images/items/rubin.png";
        translation.load_csv_text("keys,en\nUI_DROP_SEARCH,Search\n", "test");
        temp.write("content/data/drops.json", R"({"type": "Node", "children": [
            {"type": "DropItemManager", "name": "Skrzynka", "settings": {"id": "skrzynka", "get_min_count": 0, "get_max_count": 0}, "children": [
                {"type": "DropItemData", "name": "Drewno", "settings": {"id": "drewno", "always_count": 2}},
                {"type": "DropItemData", "name": "Kamien", "settings": {"id": "kamien", "always_count": 1}}]},
            {"type": "DropItemManager", "name": "Zepsuta", "settings": {"id": "zepsuta", "get_min_count": 0, "get_max_count": 0}, "children": [
                {"type": "DropItemData", "name": "Nieznany", "settings": {"id": "nieznany", "always_count": 1}},
                {"type": "DropItemData", "name": "Drewno", "settings": {"id": "drewno", "always_count": 1}}]},
            {"type": "DropItemManager", "name": "Losowa", "settings": {"id": "losowa"}, "children": [
                {"type": "DropItemData", "name": "Drewno", "settings": {"id": "drewno", "max_count": 5}},
                {"type": "DropItemData", "name": "Kamien", "settings": {"id": "kamien", "max_count": 5}},
                {"type": "DropItemData", "name": "Rubin", "settings": {"id": "rubin", "max_count": 5}}]}]})");
        temp.write("content/data/surprise.json", R"({"type": "Node", "children": [
            {"type": "DropItemManager", "name": "Surprise", "settings": {"id": "surprise_1", "get_min_count": 0, "get_max_count": 0}, "children": [
                {"type": "DropItemData", "name": "Rubin", "settings": {"id": "rubin", "always_count": 1}}]}]})");
        std::vector<std::string> tables{"data/drops.json"};
        if (surprise == SurpriseTable::stocked) tables.emplace_back("data/surprise.json");
        Catalogue& catalogue = Catalogue::of(data_manager);
        catalogue.set_paths<DropItemManager>(std::move(tables));
        catalogue.load(loader, {});
        EngineServices services = tree.services();
        services.loader = &content;  // the menu makes its tiles from the game's tile scene
        tree.set_services(services);
        log.clear();  // the analytics service's word about its missing keys
    }

    // The game's drop menu, last in the play scene so that it covers it.
    DropItemMenu& add_menu() { return play.add_child(instance<DropItemMenu>("scenes/components/drop_item_menu.json")); }

    // A tap on the press area's centre, as a player makes it, and the frame after it.
    void tap(const BaseButton& button) { tap_at(button.global_position()); }
    void tap_at(Vec2 at) {
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
        tree.step(1.0 / 60.0);
    }

    // What the menu's tiles show, in tile order: each picture and its amount.
    struct Shown {
        std::string texture;
        std::string amount;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> shown(const DropItemMenu& menu) {
        std::vector<Shown> tiles;
        for (const CraftMenuSelectToolItem* tile : menu.tiles()) {
            tiles.push_back({tile->item_data()->texture, part<Label>(*tile, "Frame/Label").text()});
        }
        return tiles;
    }

    ItemData& wood;
    ItemData& stone;
    ItemData& rubin;
    FakeAds& ads;
    Node2D& play;
};

inline void PrintTo(const DropWorld::Shown& shown, std::ostream* out) { *out << shown.texture << " x" << shown.amount; }

class DropMenusTest : public ::testing::Test, public DropWorld {};

}  // namespace orvik::testing
