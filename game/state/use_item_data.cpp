/*
 * Keeps one dictionary as the store's whole content, replaced by a load or through the "data"
 * setting and handed out unchanged at a save.
 */
#include "game/state/use_item_data.hpp"

#include "engine/class_registry.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

UseItemData::UseItemData()
    : SlotStore("UseItemData", kUseDataFile, "UseData", InTestMode::uses_file), data_(Variant::new_dictionary()) {}

void UseItemData::register_class(ClassRegistry& registry) {
    registry.add<UseItemData>("UseItemData", "SlotStore").setting("data", &UseItemData::data, &UseItemData::set_data);
}

// Keeps data_ a dictionary whatever is passed in: a number or null becomes a new empty one.
void UseItemData::set_data(const Variant& data) { data_ = data.is_dictionary() ? data : Variant::new_dictionary(); }

bool UseItemData::_take(const DictionaryPtr& file, std::string&) {
    // No fault is possible: the object is taken as it is, with no check of its keys.
    data_ = Variant(file);
    return true;
}

}  // namespace orvik
