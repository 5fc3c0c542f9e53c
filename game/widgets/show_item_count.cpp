/*
 * Rebuilds a label's text from an item's count. Each frame compares everything the text depends on
 * with what was last shown, and translates and joins the parts only after a difference.
 */
#include "game/widgets/show_item_count.hpp"

#include "engine/class_registry.hpp"
#include "game/state/item_handle.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/time_text.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

void ShowItemCount::register_class(ClassRegistry& registry) {
    registry.add<ShowItemCount>("ShowItemCount", "Label")
        .setting("id", &ShowItemCount::id, &ShowItemCount::set_id)
        .setting("show_time", &ShowItemCount::show_time)
        .setting("text_before", &ShowItemCount::text_before)
        .setting("text_after", &ShowItemCount::text_after);
}

void ShowItemCount::set_id(std::string id) {
    id_ = std::move(id);
    if (is_ready()) item_handle_ = fetch_item_handle(*this, id_);
}

void ShowItemCount::_ready() { item_handle_ = fetch_item_handle(*this, id_); }

void ShowItemCount::_process(double /*delta*/) {
    const ItemData* record = item_handle_.get();
    // Without a record the label keeps its present text.
    if (!record) return;
    const int64_t count = record->count();
    // The locale is compared too, so a language change redraws an unchanged count. The arguments
    // must keep the order of the types in `shown_`.
    if (!shown_.changed(count, WidgetText::locale(*this), show_time, text_before, text_after)) return;
    // The space is added only before the value; `text_after` joins it directly.
    set_text(WidgetText::tr(*this, text_before) + " " +
             (show_time ? time_text(count, TimeForm::hours_minutes_seconds) : number_text(count)) +
             WidgetText::tr(*this, text_after));
}

}  // namespace orvik
