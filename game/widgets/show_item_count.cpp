#include "game/widgets/show_item_count.hpp"

#include <algorithm>

#include "game/state/item_handle.hpp"

namespace orvik {

namespace {
void append_two_digits(std::string& out, int64_t part) {
    if (part < 10) out += '0';
    out += std::to_string(part);
}
}  // namespace

std::string ShowItemCount::format_time(int64_t seconds) {
    // A clock that ran past zero must not show minus signs inside the digits.
    seconds = std::max<int64_t>(seconds, 0);
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds / 60) % 60;
    std::string out;
    append_two_digits(out, hours);
    out += ':';
    append_two_digits(out, minutes);
    out += ':';
    append_two_digits(out, seconds - hours * 3600 - minutes * 60);
    return out;
}

void ShowItemCount::set_id(std::string id) {
    id_ = std::move(id);
    shown_count_.reset();
    if (is_ready()) item_handle_ = fetch_item_handle(*this, id_);
}

void ShowItemCount::set_show_time(bool show_time) {
    show_time_ = show_time;
    shown_count_.reset();
}

void ShowItemCount::set_text_before(std::string key) {
    text_before_ = std::move(key);
    shown_count_.reset();
}

void ShowItemCount::set_text_after(std::string key) {
    text_after_ = std::move(key);
    shown_count_.reset();
}

void ShowItemCount::_ready() { item_handle_ = fetch_item_handle(*this, id_); }

void ShowItemCount::_process(double /*delta*/) {
    const ItemData* record = item_handle_.get();
    if (!record) return;
    const bool new_language = text_.locale_changed(*this);
    if (!new_language && shown_count_ == record->count()) return;
    shown_count_ = record->count();
    const int64_t count = record->count();
    set_text(WidgetText::tr(*this, text_before_) + " " + (show_time_ ? format_time(count) : std::to_string(count)) +
             WidgetText::tr(*this, text_after_));
}

}  // namespace orvik
