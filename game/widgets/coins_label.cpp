#include "game/widgets/coins_label.hpp"

#include <string>

#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"

namespace orvik {

void CoinsLabel::_ready() { item_handle_ = fetch_item_handle(*this, item_ids::coins); }

void CoinsLabel::_process(double /*delta*/) {
    const ItemData* coins = item_handle_.get();
    if (!coins) return;
    const bool new_language = text_.locale_changed(*this);
    if (!new_language && shown_count_ == coins->count()) return;
    shown_count_ = coins->count();
    set_text(std::to_string(coins->count()) + " " + WidgetText::tr(*this, currency_key));
}

}  // namespace orvik
