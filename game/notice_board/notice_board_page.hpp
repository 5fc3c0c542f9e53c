#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/node_2d.hpp"
#include "engine/random.hpp"
#include "engine/scene_of.hpp"
#include "engine/signal.hpp"
#include "game/catalogue/ordered_record_map.hpp"
#include "game/widgets/part_sound.hpp"

namespace orvik {

class BaseButton;
class CanvasItem;
class ClassRegistry;
class NoticeBoardData;
class NoticeBoardItemData;
class NoticeBoardNeedItem;
class NoticeBoardRewardItem;

// One order on a notice board. It draws an order set from its pool (a NoticeBoardData of the
// catalogue), keeps the index in the temp data under its save id so the order stays until it is
// fulfilled, and shows the set's needs and rewards. Made by the board from its page_scene.
// Parts, by name: NeedContainer and RewardContainer (the item views, in a centred row each),
// Button (fulfils; connected to _on_Button_pressed in the page's scene), Enable (shown
// exactly while the order can be fulfilled) and DeliverSound (plays `deliver_sound` on a fulfilment).
class NoticeBoardPage : public Node2D {
public:
    static constexpr const char* temp_type = "notice_board_page";
    static constexpr const char* set_key = "set";
    static constexpr Vec2 item_padding{100.0, 0.0};
    static constexpr int items_in_row = 5;

    NoticeBoardPage() : Node2D("NoticeBoardPage") {}
    std::string_view class_name() const override { return "NoticeBoardPage"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string need_item_scene = "scenes/components/notice_board_need_item.json";
    std::string reward_item_scene = "scenes/components/notice_board_reward_item.json";
    std::string deliver_sound;  // empty: the stream the component scene gives `DeliverSound`

    // After a fulfilment, once the player has paid and been paid.
    Signal<> finish;

    // Shows the order stored under `save_id`, or a new draw from the pool when none is stored,
    // when the stored index no longer fits the pool, or when `new_draw` asks for one; stores
    // the index shown. A pool without a record or without sets is logged and shows no order.
    void init(const std::string& save_id, const std::string& pool_id, bool new_draw = false);
    // Lets the views go and draws a new order from the same pool.
    void rand_new();
    // Reads the counts afresh; the fulfil control follows.
    void update_view();
    // Fulfils the order when the player holds every need; does nothing otherwise.
    void _on_Button_pressed();

    const std::string& save_id() const { return save_id_; }
    const std::string& board_id() const { return board_id_; }
    // The set shown, or -1 while the page shows no order.
    int set_index() const { return set_index_; }
    bool can_fulfil() const;
    const OrderedRecordMap<NoticeBoardItemData>& need_items() const { return need_items_; }
    const OrderedRecordMap<NoticeBoardItemData>& reward_items() const { return reward_items_; }
    std::vector<NoticeBoardNeedItem*> need_views() const;
    std::vector<NoticeBoardRewardItem*> reward_views() const;

protected:
    void _ready() override;

private:
    int _chosen_set(const NoticeBoardData& pool, int set_count, bool new_draw);
    void _take_set(const Node& set);
    void _build_views();
    void _show_availability();

    std::string save_id_;
    std::string board_id_;
    int set_index_ = -1;
    OrderedRecordMap<NoticeBoardItemData> need_items_;
    OrderedRecordMap<NoticeBoardItemData> reward_items_;
    Random rng_;
    SceneOf<NoticeBoardNeedItem> need_instancer_{"scene", "NoticeBoardNeedItem"};
    SceneOf<NoticeBoardRewardItem> reward_instancer_{"scene", "NoticeBoardRewardItem"};

    Node2D* need_container_ = nullptr;
    Node2D* reward_container_ = nullptr;
    BaseButton* button_ = nullptr;
    CanvasItem* enable_ = nullptr;
    PartSound deliver_player_;
};

}  // namespace orvik
