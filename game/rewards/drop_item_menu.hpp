#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node_ref.hpp"
#include "game/ads/rewarded_video.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/widgets/tile_grid_menu.hpp"

namespace orvik {

class BaseButton;
class CanvasItem;
class ClassRegistry;
class ItemData;

// The drop reward menu, one per play screen, found by its group. Each opening draws a reward
// from a drop table of the catalogue and shows one tile per item with the amount won. It either
// grants the reward as it opens, or holds it until the player closes the menu and meanwhile
// offers a rewarded video (`MultipleButton`) that triples it.
// Parts, by name: `Container` (the tiles), `MultipleButton` with its `AdsButton` (connected to
// _on_AdsButton_pressed in the menu's scene), and a close button connected to
// _on_CloseButton_pressed.
class DropItemMenu : public TileGridMenu, public RewardedVideoRequester {
public:
    static constexpr const char* group = "drop_item_menu";
    // What a rewarded video makes of the reward waiting for the close.
    static constexpr int64_t video_multiplier = 3;

    // Joins its group itself.
    DropItemMenu();
    std::string_view class_name() const override { return "DropItemMenu"; }
    static void register_class(ClassRegistry& registry);

    // Opens with a new draw from the table and grants it at once. False, logged, when the
    // catalogue has no such table: the menu then stays as it was.
    bool show_menu(std::string_view drop_id);
    // Opens with a new draw from the table and grants it when the menu is closed, offering the
    // video that triples it. False, logged, when the catalogue has no such table.
    bool show_menu_with_multiple(std::string_view drop_id);

    // Closes; a reward still waiting is granted now, tripled if the video was watched.
    void _on_CloseButton_pressed() override;
    // Asks the rewarded-video service for a video on the menu's behalf.
    void _on_AdsButton_pressed();
    // The video's reward: the reward waiting for the close is tripled.
    void _on_rewarded() override;
    // Only while the reward waiting for the close has not been tripled yet.
    bool waits_for_reward() const override { return _offer_open(); }
    // The tiles show amounts only: a tap chooses nothing.
    void _selected_tool(ItemData& /*item*/) override {}

    // True while a reward waits to be granted at the close.
    bool grant_pending() const { return multiple_award_; }
    // 1, or 3 once a video was watched for the reward waiting.
    int64_t multiple() const { return multiple_; }
    // The table of the current opening, and what it gave, one entry per unit.
    DropItemManager* drop_data() const { return drop_data_.get(); }
    const DropItemManager::Entries& all_items() const { return all_items_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    bool _open(std::string_view drop_id, bool multiple_award);
    // Rebuilds the tiles with each amount times `multiplier`.
    void _create_view(int64_t multiplier = 1);
    // Adds each amount times `multiplier` to the player's stock.
    void _add_items(int64_t multiplier = 1);
    // The offer's button is enabled exactly while a video is ready to show.
    void _follow_video_service();
    // The offer may be taken up while a reward waits that has not been tripled yet.
    bool _offer_open() const { return multiple_award_ && multiple_ == 1; }

    bool multiple_award_ = false;
    int64_t multiple_ = 1;
    NodeRef<DropItemManager> drop_data_;
    DropItemManager::Entries all_items_;
    // all_items_ grouped by item, resolved once per opening so a missing record is told once.
    std::vector<DrawnAmount> amounts_;

    NodeRef<CanvasItem> multiple_button_;
    NodeRef<BaseButton> ads_button_;
};

}  // namespace orvik
