#include "game/widgets/item_counter.hpp"

#include <string>

#include "engine/log.hpp"

namespace orvik {

void ItemCounter::set_count(int64_t count) {
    count_ = count;
    _show();
}

void ItemCounter::_ready() {
    if (auto* label = dynamic_cast<Label*>(find_child("Label"))) {
        label_ = label->ref<Label>();
        _show();
    } else {
        log::line("ItemCounter " + name() + ": no child label \"Label\"");
    }
}

void ItemCounter::_show() {
    Label* label = label_.get();
    if (!label || shown_count_ == count_) return;
    shown_count_ = count_;
    label->set_text(std::to_string(count_));
}

}  // namespace orvik
