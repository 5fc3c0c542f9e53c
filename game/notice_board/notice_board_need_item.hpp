#pragma once

#include <string_view>

#include "game/widgets/item_amount_view.hpp"

namespace orvik {

class ClassRegistry;
class NoticeBoardItemData;
class Sprite;

// One need of a notice-board order: the item's picture and the player's count against the
// amount asked, on a plate that is green while enough is held and red while not. Made by the
// page from its need_item_scene. Parts, by name: Image, Plate and Count.
class NoticeBoardNeedItem : public ItemAmountView {
public:
    NoticeBoardNeedItem() : ItemAmountView("NoticeBoardNeedItem") {}
    std::string_view class_name() const override { return "NoticeBoardNeedItem"; }
    static void register_class(ClassRegistry& registry);

    // Shows the need's item and asks its count; a count below 0 is logged and asks nothing.
    void set_item(const NoticeBoardItemData& need);
    // Reads the player's count afresh.
    void update_view() { read_have(); }
    // Takes the amount asked from the player.
    void get_items();
    // The player held enough when the count was last read.
    bool can_complete() const { return have() >= need(); }

protected:
    void _find_parts() override;
    void _show_amounts() override;

private:
    Sprite* plate_ = nullptr;
};

}  // namespace orvik
