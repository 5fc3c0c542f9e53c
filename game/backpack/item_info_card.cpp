/*
 * Fills the card's picture and two texts from an item record, then makes the card visible.
 * _find_parts runs from both _ready and show_item, so either may come first. _text_of checks each
 * key against the translations before a label receives it.
 */
#include "game/backpack/item_info_card.hpp"

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/translation.hpp"
#include "game/backpack/item_text_rules.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

ItemInfoCard::ItemInfoCard() : Node2D("ItemInfoCard") {}

void ItemInfoCard::register_class(ClassRegistry& registry) {
    registry.add<ItemInfoCard>("ItemInfoCard", "Node2D").method("_on_Panel_pressed", &ItemInfoCard::_on_Panel_pressed);
}

void ItemInfoCard::_ready() { _find_parts(); }

void ItemInfoCard::_find_parts() {
    // Also on first need: the backpack may show a card before the card's first frame.
    if (parts_found_) return;
    // Set before the lookups, so a part that came back null is not searched for again; show_item
    // skips null parts.
    parts_found_ = true;
    icon_ = find_part<Sprite>(*this, "Icon");
    name_ = find_part<Label>(*this, "Name");
    about_ = find_part<Label>(*this, "About");
}

std::string ItemInfoCard::_text_of(const std::string& key) {
    const Translation* translation = tree() ? tree()->services().translation : nullptr;
    // With no translation service there is nothing to check against, and the key passes through
    // unchanged.
    if (!translation || translation->has(key)) return key;
    if (reported_missing_.insert(key).second) log::node_line(*this, "no text " + key + " in the translations");
    return {};
}

void ItemInfoCard::show_item(const ItemData& item) {
    _find_parts();
    item_id_ = item.id();
    if (icon_) icon_->set_texture(item.texture);
    if (name_) name_->set_text(_text_of(item_name_key(item.id())));
    if (about_) about_->set_text(_text_of(item_about_key(item.id())));
    show();
}

}  // namespace orvik
