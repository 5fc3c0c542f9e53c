#pragma once

#include <cstdint>

#include "game/menus/notice_board_item_view.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;
class Sprite;

// One need of a notice-board order: the item's picture and the player's count against the
// amount asked, on a plate that is green while enough is held and red while not. Made by the
// page from its need_item_scene. Parts, by name: Image, Plate and Count.
class NoticeBoardNeedItem : public NoticeBoardItemView {
public:
    NoticeBoardNeedItem() : NoticeBoardItemView("NoticeBoardNeedItem") {}
    std::string_view class_name() const override { return "NoticeBoardNeedItem"; }
    static void register_class(ClassRegistry& registry);

    // Shows the need's item and asks its count; a count below 0 is logged and asks nothing.
    void set_item(const NoticeBoardItemData& need);
    // Reads the player's count afresh.
    void update_view();
    // Takes the amount asked from the player.
    void get_items();
    // The player held enough when the count was last read.
    bool can_complete() const { return have() >= need(); }

protected:
    void _ready() override;
    void _show() override;

private:
    Sprite* plate_ = nullptr;
    LastShown<int64_t, int64_t> shown_;
};

}  // namespace orvik
