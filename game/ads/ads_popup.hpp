#pragma once

#include "engine/node_2d.hpp"

namespace orvik {

class CanvasItem;
class ClassRegistry;

// The question before a rewarded video: one per play screen, found by its group. It offers
// coins and energy (panel `CoinEnergy`) or bonus charges (panel `Bonus`); Yes shows the video
// for that offer, No only closes. Either button closes it.
class AdsPopup : public Node2D {
public:
    static constexpr const char* group = "ads_popup";

    // Joins its group itself.
    AdsPopup();
    std::string_view class_name() const override { return "AdsPopup"; }
    static void register_class(ClassRegistry& registry);

    // The popup of the node's tree: the first member of the group, or null.
    static AdsPopup* of(const Node& node);

    void show_coins();
    void show_bonus();
    void _on_YesButton_pressed();
    void _on_NoButton_pressed();

    bool is_bonus() const { return is_bonus_; }

protected:
    void _ready() override;

private:
    void _open(bool bonus);
    void _close();

    bool is_bonus_ = false;
    CanvasItem* coin_energy_ = nullptr;
    CanvasItem* bonus_ = nullptr;
};

}  // namespace orvik
