#pragma once

#include <cstdint>

#include "game/catalogue/ordered_record_map.hpp"
#include "game/menus/notice_board_item_view.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;

// One reward of a notice-board order: the item's picture and "+amount". The amount is worked
// out once, when the reward is set (see notice_board_reward). Made by the page from its
// reward_item_scene. Parts, by name: Image and Count.
class NoticeBoardRewardItem : public NoticeBoardItemView {
public:
    using Needs = OrderedRecordMap<NoticeBoardItemData>;

    NoticeBoardRewardItem() : NoticeBoardItemView("NoticeBoardRewardItem") {}
    std::string_view class_name() const override { return "NoticeBoardRewardItem"; }
    static void register_class(ClassRegistry& registry);

    // Shows the reward's item and its amount, priced from `needs` when the reward names a tier.
    // A need without a price record, or with fewer tiers than the index, is logged and adds
    // nothing.
    void set_item(const NoticeBoardItemData& reward, const Needs& needs);
    // Adds the amount to the player's count.
    void give_reward();
    void update_view();

protected:
    void _show() override;

private:
    int64_t _amount(const NoticeBoardItemData& reward, const Needs& needs) const;

    LastShown<int64_t> shown_;
};

}  // namespace orvik
