#include "game/widgets/widgets_classes.hpp"

#include "engine/class_registry.hpp"
#include "game/widgets/arrange_items.hpp"
#include "game/widgets/coins_label.hpp"
#include "game/widgets/helper.hpp"
#include "game/widgets/item_counter.hpp"
#include "game/widgets/play_if_visible.hpp"
#include "game/widgets/position_manager.hpp"
#include "game/widgets/show_hide_if_have.hpp"
#include "game/widgets/show_if_test.hpp"
#include "game/widgets/show_item_count.hpp"
#include "game/widgets/show_rand_item.hpp"

namespace orvik {

namespace {

using Kind = SettingType::Kind;

Variant text_list(const std::vector<std::string>& texts) {
    return Variant::new_array(Array(texts.begin(), texts.end()));
}

std::vector<std::string> texts_of(const Variant& value) {
    std::vector<std::string> texts;
    if (const ArrayPtr& list = value.as_array()) {
        for (const Variant& text : *list) texts.push_back(text.as_text());
    }
    return texts;
}

void register_item_widgets(ClassRegistry& registry) {
    registry.add<CoinsLabel>("CoinsLabel", "Label");
    registry.add<ShowItemCount>("ShowItemCount", "Label")
        .setting("id", &ShowItemCount::id, &ShowItemCount::set_id)
        .setting("show_time", &ShowItemCount::show_time, &ShowItemCount::set_show_time)
        .setting("text_before", &ShowItemCount::text_before, &ShowItemCount::set_text_before)
        .setting("text_after", &ShowItemCount::text_after, &ShowItemCount::set_text_after);
    registry.add<ShowHideIfHave>("ShowHideIfHave", "Node2D")
        .setting("id", &ShowHideIfHave::id, &ShowHideIfHave::set_id)
        .setting("min_count", &ShowHideIfHave::min_count, &ShowHideIfHave::set_min_count)
        .setting("max_count", &ShowHideIfHave::max_count, &ShowHideIfHave::set_max_count)
        .setting("max_enabled", &ShowHideIfHave::max_enabled, &ShowHideIfHave::set_max_enabled)
        .setting("reverse", &ShowHideIfHave::reverse, &ShowHideIfHave::set_reverse)
        .setting(
            "ukryj_jesli_masz", SettingType::list_of(SettingType::of(Kind::Text)),
            [](const ShowHideIfHave& node) { return text_list(node.ukryj_jesli_masz()); },
            [](ShowHideIfHave& node, const Variant& value) { node.set_ukryj_jesli_masz(texts_of(value)); });
    registry.add<ItemCounter>("ItemCounter", "Sprite").setting("count", &ItemCounter::count, &ItemCounter::set_count);
    registry.add<ShowRandItem>("ShowRandItem", "Node")
        .setting(
            "items", SettingType::list_of(SettingType::of(Kind::NodePath)),
            [](const ShowRandItem& node) { return text_list(node.items()); },
            [](ShowRandItem& node, const Variant& value) { node.set_items(texts_of(value)); })
        .setting("nothing_possible", &ShowRandItem::nothing_possible, &ShowRandItem::set_nothing_possible)
        .setting("nothing_chance", &ShowRandItem::nothing_chance, &ShowRandItem::set_nothing_chance);
    registry.add<PlayIfVisible>("PlayIfVisible", "AudioPlayer")
        .setting("repeat_interval", &PlayIfVisible::repeat_interval, &PlayIfVisible::set_repeat_interval);
    registry.add<ShowIfTest>("ShowIfTest", "Node2D");
}

void register_layout(ClassRegistry& registry) {
    registry.add<Helper>("Helper", "Node");
    registry.add<ArrangeItems>("ArrangeItems", "Node2D")
        .setting("arrange", &ArrangeItems::arrange, &ArrangeItems::set_arrange)
        .setting("padding", &ArrangeItems::padding, &ArrangeItems::set_padding)
        .setting("collumns", &ArrangeItems::collumns, &ArrangeItems::set_collumns);
    registry.add<PositionManager>("PositionManager", "Node2D")
        .setting("unit", SettingType::enumeration({"PIXEL", "PERCENT"}), &PositionManager::unit,
                 &PositionManager::set_unit)
        .setting("horizontal", SettingType::enumeration({"LEFT", "CENTER", "RIGHT"}), &PositionManager::horizontal,
                 &PositionManager::set_horizontal)
        .setting("vertical", SettingType::enumeration({"UP", "CENTER", "DOWN"}), &PositionManager::vertical,
                 &PositionManager::set_vertical)
        .setting("value", &PositionManager::value, &PositionManager::set_value);
}

}  // namespace

void register_widgets_classes(ClassRegistry& registry) {
    register_item_widgets(registry);
    register_layout(registry);
}

}  // namespace orvik
