/*
 * Sets its own visibility each frame from item counts. The records are fetched ahead, in `_ready`
 * or by a setter once the node is ready, so a frame only reads counts. The range settings are
 * plain fields and take effect in the next frame.
 */
#include "game/widgets/show_hide_if_have.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "game/state/item_handle.hpp"

namespace orvik {

void ShowHideIfHave::register_class(ClassRegistry& registry) {
    registry.add<ShowHideIfHave>("ShowHideIfHave", "Node2D")
        .setting("id", &ShowHideIfHave::id, &ShowHideIfHave::set_id)
        .setting("min_count", &ShowHideIfHave::min_count)
        .setting("max_count", &ShowHideIfHave::max_count)
        .setting("max_enabled", &ShowHideIfHave::max_enabled)
        .setting("reverse", &ShowHideIfHave::reverse)
        .setting("ukryj_jesli_masz", &ShowHideIfHave::ukryj_jesli_masz, &ShowHideIfHave::set_ukryj_jesli_masz);
}

void ShowHideIfHave::set_id(std::string id) {
    id_ = std::move(id);
    // Before the node is ready only the id is kept; `_ready` does the fetch.
    if (is_ready()) item_handle_ = fetch_item_handle(*this, id_);
}

void ShowHideIfHave::set_ukryj_jesli_masz(std::vector<std::string> ids) {
    ukryj_jesli_masz_ = std::move(ids);
    if (is_ready()) _fetch_hiders();
}

bool ShowHideIfHave::in_range(int64_t count) const {
    const bool inside = count >= min_count && (!max_enabled || count <= max_count);
    // `reverse` flips the result: for a range of 1 to 3, a count of 3 shows normally and hides
    // when reversed.
    return inside != reverse;
}

void ShowHideIfHave::_fetch_hiders() {
    hiders_.clear();
    for (const std::string& hider : ukryj_jesli_masz_) {
        // Ids that give no record are left out and so never hide the node.
        if (NodeRef<ItemData> record = fetch_item_handle(*this, hider)) hiders_.push_back(std::move(record));
    }
}

void ShowHideIfHave::_ready() {
    item_handle_ = fetch_item_handle(*this, id_);
    _fetch_hiders();
}

void ShowHideIfHave::_process(double /*delta*/) {
    const ItemData* record = item_handle_.get();
    // Without a record the visibility stays as it was, whatever the hiders hold.
    if (!record) return;
    // A hider that is owned wins even when the range is reversed; one whose record has gone is
    // ignored.
    const bool shown = in_range(record->count()) && std::none_of(hiders_.begin(), hiders_.end(), [](const auto& hider) {
                           return hider && hider->count() > 0;
                       });
    set_visible(shown);
}

}  // namespace orvik
