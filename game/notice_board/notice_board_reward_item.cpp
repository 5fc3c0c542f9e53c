/*
 * Works out what a reward pays and adds it to the player's count. Set_item shows the entry and
 * stores the amount as the view's need, and give_reward later pays that stored figure, so the
 * player gets what was shown even if prices are read differently by then.
 */
#include "game/notice_board/notice_board_reward_item.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/notice_board/notice_board_entry.hpp"
#include "game/notice_board/notice_board_item_data.hpp"
#include "game/notice_board/notice_board_rules.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

void NoticeBoardRewardItem::register_class(ClassRegistry& registry) {
    registry.add<NoticeBoardRewardItem>("NoticeBoardRewardItem", "ItemAmountView")
        .method("update_view", &NoticeBoardRewardItem::update_view);
}

void NoticeBoardRewardItem::set_item(const NoticeBoardItemData& reward, const Needs& needs) {
    show_order_entry(*this, reward);
    set_need(_amount(reward, needs));
}

// Pairs each need with its item's price tiers and leaves the sum to notice_board_reward. At tier
// 1, a need of 3 with tiers 2 and 3.5 is worth 10.5, which pays 10. Below tier 0 no prices are
// looked up and the reward's own count pays.
int64_t NoticeBoardRewardItem::_amount(const NoticeBoardItemData& reward, const Needs& needs) const {
    std::vector<PricedNeed> priced;
    if (reward.price_tier >= 0) {
        DataManager* data = DataManager::of(*this);
        for (const auto& [id, need] : needs) {
            const EconomyItemData* price = data ? Catalogue::of(*data).find<EconomyItemData>(id) : nullptr;
            const std::string what = "reward " + reward.name() + " at tier " + std::to_string(reward.price_tier) + ": ";
            if (!price) {
                log::node_line(*this, what + "no price record \"" + id + "\"; that need adds nothing");
            } else if (static_cast<size_t>(reward.price_tier) >= price->price_tier.size()) {
                log::node_line(*this, what + "the price record \"" + id + "\" has " +
                                          std::to_string(price->price_tier.size()) + " tiers; that need adds nothing");
            }
            // A need without a price still goes in, with an empty span that adds nothing. The
            // spans point into the catalogue's records and are used only during this call.
            priced.push_back({price ? std::span<const double>(price->price_tier) : std::span<const double>(),
                              std::max<int64_t>(need->count, 0)});  // as the need view asks it
        }
    }
    return notice_board_reward(reward.price_tier, reward.count, priced);
}

void NoticeBoardRewardItem::give_reward() {
    if (ItemData* record = item()) record->add(need());
}

}  // namespace orvik
