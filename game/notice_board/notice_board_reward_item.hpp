#pragma once

#include <cstdint>
#include <string_view>

#include "game/catalogue/ordered_record_map.hpp"
#include "game/widgets/item_amount_view.hpp"

namespace orvik {

class ClassRegistry;
class NoticeBoardItemData;

// One reward of a notice-board order: the item's picture and "+amount". The amount is worked
// out once, when the reward is set (see notice_board_reward). Made by the page from its
// reward_item_scene. Parts, by name: Image and Count.
class NoticeBoardRewardItem : public ItemAmountView {
public:
    using Needs = OrderedRecordMap<NoticeBoardItemData>;

    NoticeBoardRewardItem() : ItemAmountView("NoticeBoardRewardItem") {}
    std::string_view class_name() const override { return "NoticeBoardRewardItem"; }
    static void register_class(ClassRegistry& registry);

    // Shows the reward's item and its amount, priced from `needs` when the reward names a tier.
    // A need without a price record, or with fewer tiers than the index, is logged and adds
    // nothing.
    void set_item(const NoticeBoardItemData& reward, const Needs& needs);
    // Adds the amount to the player's count.
    void give_reward();
    void update_view() { read_have(); }

protected:
    void _show_amounts() override { _show_gain(); }

private:
    int64_t _amount(const NoticeBoardItemData& reward, const Needs& needs) const;
};

}  // namespace orvik
