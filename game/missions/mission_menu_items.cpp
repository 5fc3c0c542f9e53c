/*
 * Registers the mission menu's two item views and fills in the need view. ItemAmountView supplies
 * the need and the held amount, and _show_amounts turns them into labels and a frame colour.
 */
#include "game/missions/mission_menu_items.hpp"

#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/scene_part.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

void MissionMenuNeedItem::register_class(ClassRegistry& registry) {
    registry.add<MissionMenuNeedItem>("MissionMenuNeedItem", "ItemAmountView");
}

void MissionMenuRewardItem::register_class(ClassRegistry& registry) {
    registry.add<MissionMenuRewardItem>("MissionMenuRewardItem", "ItemAmountView");
}

void MissionMenuNeedItem::_find_parts() {
    need_label_ = find_part<Label>(*this, "Need");
    have_label_ = find_part<Label>(*this, "Have");
    frame_green_ = find_part<CanvasItem>(*this, "FrameGreen");
    frame_red_ = find_part<CanvasItem>(*this, "FrameRed");
}

// Each part may be absent from the scene, so each is tested before use. Holding exactly the amount
// asked is enough: 5 of 5 shows green, 4 of 5 red.
void MissionMenuNeedItem::_show_amounts() {
    if (need_label_) need_label_->set_text(number_text(need()));
    if (have_label_) have_label_->set_text(number_text(have()));
    const bool enough = have() >= need();
    if (frame_green_) frame_green_->set_visible(enough);
    if (frame_red_) frame_red_->set_visible(!enough);
}

}  // namespace orvik
