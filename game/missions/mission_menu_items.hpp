#pragma once

#include <string_view>

#include "game/widgets/item_amount_view.hpp"

namespace orvik {

class CanvasItem;
class ClassRegistry;
class Label;

// A need in the mission menu: the amount asked (`Need`), the amount held (`Have`), framed green
// (`FrameGreen`) when the player holds enough and red (`FrameRed`) when not.
class MissionMenuNeedItem : public ItemAmountView {
public:
    MissionMenuNeedItem() : ItemAmountView("MissionMenuNeedItem") {}
    std::string_view class_name() const override { return "MissionMenuNeedItem"; }
    static void register_class(ClassRegistry& registry);

protected:
    void _find_parts() override;
    void _show_amounts() override;

private:
    Label* need_label_ = nullptr;
    Label* have_label_ = nullptr;
    CanvasItem* frame_green_ = nullptr;
    CanvasItem* frame_red_ = nullptr;
};

// A reward in the mission menu: "+" and the amount given (`Count`); what the player holds is not
// shown.
class MissionMenuRewardItem : public ItemAmountView {
public:
    MissionMenuRewardItem() : ItemAmountView("MissionMenuRewardItem") {}
    std::string_view class_name() const override { return "MissionMenuRewardItem"; }
    static void register_class(ClassRegistry& registry);

protected:
    void _show_amounts() override { _show_gain(); }
};

}  // namespace orvik
