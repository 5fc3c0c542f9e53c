/*
 * Shows one mission item as a picture and amounts, through a shared base and two kinds that differ
 * in how they draw the amounts. The setters store their value at once but touch the child parts
 * only when the node is ready; _ready then draws whatever was stored, so settings given earlier
 * are not lost. Parts are looked up by name on each draw, and a missing one is skipped.
 */
#include "game/menus/mission_menu_item_view.hpp"

#include <string>

#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

void MissionMenuItemView::register_class(ClassRegistry& registry) {
    // This class cannot be made by itself, since _show_amounts is pure virtual; the two kinds
    // below name it as their base.
    registry.add<MissionMenuItemView>("MissionMenuItemView", "Node2D", false)
        .setting("need", &MissionMenuItemView::need, &MissionMenuItemView::set_need)
        .setting("texture", SettingType::Kind::Image, &MissionMenuItemView::texture, &MissionMenuItemView::set_texture)
        .setting("have", &MissionMenuItemView::have, &MissionMenuItemView::set_have);
}

void MissionMenuNeedItem::register_class(ClassRegistry& registry) {
    registry.add<MissionMenuNeedItem>("MissionMenuNeedItem", "MissionMenuItemView");
}

void MissionMenuRewardItem::register_class(ClassRegistry& registry) {
    registry.add<MissionMenuRewardItem>("MissionMenuRewardItem", "MissionMenuItemView");
}

void MissionMenuItemView::set_need(int64_t need) {
    need_ = need;
    if (is_ready()) _show_amounts();
}

void MissionMenuItemView::set_texture(std::string texture) {
    texture_ = std::move(texture);
    if (is_ready()) _show_texture();
}

void MissionMenuItemView::set_have(int64_t have) {
    have_ = have;
    if (is_ready()) _show_amounts();
}

void MissionMenuItemView::_ready() {
    _show_texture();
    _show_amounts();
}

void MissionMenuItemView::_show_texture() {
    if (auto* icon = find_part<Sprite>(*this, "Icon")) icon->set_texture(texture_);
}

void MissionMenuNeedItem::_show_amounts() {
    if (auto* label = find_part<Label>(*this, "Need")) label->set_text(number_text(need()));
    if (auto* label = find_part<Label>(*this, "Have")) label->set_text(number_text(have()));
    // Holding exactly the amount is enough: need 3 with have 3 shows the green frame, have 2 the
    // red one.
    const bool enough = have() >= need();
    if (auto* frame = find_part<CanvasItem>(*this, "FrameGreen")) frame->set_visible(enough);
    if (auto* frame = find_part<CanvasItem>(*this, "FrameRed")) frame->set_visible(!enough);
}

// The held count is not drawn, so a call from set_have writes the same text again.
void MissionMenuRewardItem::_show_amounts() {
    auto* label = find_part<Label>(*this, "Amount");
    if (!label) return;
    // Appended rather than inserted before the digits: GCC's -O3 sees a false overlap in the
    // insert and the tree builds with -Werror.
    std::string text = "+";
    text += number_text(need());
    label->set_text(std::move(text));
}

}  // namespace orvik
