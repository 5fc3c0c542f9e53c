/*
 * Shows the coin count with its currency word, fetching the record's handle on entry and rewriting
 * the text when the count or the locale differs from what was last shown.
 */
#include "game/widgets/coins_label.hpp"

#include "engine/class_registry.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/widgets/plural_rules.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

void CoinsLabel::register_class(ClassRegistry& registry) { registry.add<CoinsLabel>("CoinsLabel", "Label"); }

void CoinsLabel::_ready() { item_handle_ = fetch_item_handle(*this, item_ids::coins); }

void CoinsLabel::_process(double /*delta*/) {
    const ItemData* coins = item_handle_.get();
    // A missing record leaves the text as it is.
    if (!coins || !shown_.changed(coins->count(), WidgetText::locale(*this))) return;
    set_text(counted_text(coins->count(), WidgetText::tr(*this, currency_key), WidgetText::locale(*this)));
}

}  // namespace orvik
