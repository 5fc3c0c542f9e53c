#include "game/state/use_item_data.hpp"

#include <memory>

#include "game/state/manager.hpp"

namespace orvik {

UseItemData::UseItemData() : Node("UseItemData"), data_(std::make_shared<Dictionary>()) {}

void UseItemData::set_data(const Variant& data) {
    data_ = data.is_dictionary() ? data.as_dictionary() : std::make_shared<Dictionary>();
}

void UseItemData::first_start() {
    file_.bind(*this);
    load_game();
}

void UseItemData::save_game() { file_.write(*this, Variant(data_)); }

void UseItemData::load_game() {
    if (DictionaryPtr loaded = file_.read(*this)) {
        data_ = std::move(loaded);
        file_.log_loaded();
    }
}

}  // namespace orvik
