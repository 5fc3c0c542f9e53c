/*
 * Writes a count into a child label. Both the setter and `_ready` end in `_show`, so a count set
 * before the label is found appears once it is.
 */
#include "game/widgets/item_counter.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

void ItemCounter::register_class(ClassRegistry& registry) {
    registry.add<ItemCounter>("ItemCounter", "Sprite").setting("count", &ItemCounter::count, &ItemCounter::set_count);
}

void ItemCounter::set_count(int64_t count) {
    count_ = count;
    _show();
}

void ItemCounter::_ready() {
    if (auto* label = dynamic_cast<Label*>(find_child("Label"))) {
        label_ = label->ref<Label>();
        _show();
    } else {
        log::node_line(*this, "no child label \"Label\"");
    }
}

void ItemCounter::_show() {
    Label* label = label_.get();
    // The label test comes first: without a label the count must not be remembered as shown.
    if (!label || !shown_.changed(count_)) return;
    label->set_text(number_text(count_));
}

}  // namespace orvik
