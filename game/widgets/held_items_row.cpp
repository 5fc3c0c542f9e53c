/*
 * Builds a row of item pictures with their counts and keeps the counts current. The children are
 * made once on entry from the `items` setting, and each entry ties a record to its label; from
 * then on only the entries are used, so changing the settings later does not alter the row.
 */
#include "game/widgets/held_items_row.hpp"

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/state/item_handle.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

namespace {
// The pictures are drawn this wide before icon_scale; the count starts just right of one.
constexpr double kIconSize = 96.0;
// Added after scaling, so the gap stays the same at any icon_scale.
constexpr double kCountGap = 6.0;
}  // namespace

void HeldItemsRow::register_class(ClassRegistry& registry) {
    registry.add<HeldItemsRow>("HeldItemsRow", "Node2D")
        .setting("items", &HeldItemsRow::items)
        .setting("spacing", &HeldItemsRow::spacing)
        .setting("icon_scale", &HeldItemsRow::icon_scale)
        .setting("font_size", &HeldItemsRow::font_size)
        .setting("font_color", &HeldItemsRow::font_color)
        .setting("outline_color", &HeldItemsRow::outline_color);
}

void HeldItemsRow::_ready() {
    entries_.reserve(items.size());
    double x = 0.0;
    for (const std::string& id : items) {
        NodeRef<ItemData> handle = fetch_item_handle(*this, id);
        const ItemData* record = handle.get();
        // Skipped before x advances, so an id without a record leaves no hole in the row.
        if (!record) continue;
        auto& icon = make_child<Sprite>("Icon_" + id);
        icon.set_texture(record->texture);
        icon.set_position({x, 0.0});
        icon.set_scale({icon_scale, icon_scale});
        auto& count = make_child<Label>("Count_" + id);
        // With icon_scale 0.45 the count starts 96 * 0.45 / 2 + 6 = 27.6 right of the picture's
        // position.
        count.set_position({x + kIconSize * icon_scale / 2.0 + kCountGap, 0.0});
        count.set_align(Label::Align::Left);
        count.set_font_size(static_cast<int>(font_size));
        count.set_font_color(font_color);
        count.set_outline_color(outline_color);
        count.set_outline_size(1);
        // The label has no text yet; _process writes the count.
        entries_.push_back({std::move(handle), count.ref<Label>(), {}});
        x += spacing;
    }
}

void HeldItemsRow::_process(double /*delta*/) {
    for (Entry& entry : entries_) {
        const ItemData* record = entry.record.get();
        Label* count = entry.count.get();
        // The count is compared last, so it is not noted as shown while the label is missing.
        if (record && count && entry.shown.changed(record->count())) count->set_text(number_text(record->count()));
    }
}

}  // namespace orvik
