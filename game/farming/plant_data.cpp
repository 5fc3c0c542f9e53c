/*
 * Holds what a seed grows into as designer settings, and finds the drop table its harvest is drawn
 * from. The constructor joins the plant group, where beds search for the definition whose
 * need_seed matches their seed.
 */
#include "game/farming/plant_data.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/catalogue/drop_item_manager.hpp"

namespace orvik {

PlantData::PlantData() : Node("PlantData") { add_to_group(group); }

void PlantData::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<PlantData>("PlantData", "Node")
        .setting("need_seed", &PlantData::need_seed)
        .setting("speed", &PlantData::speed)
        .setting("change_size", &PlantData::change_size)
        .setting("min_size", &PlantData::min_size)
        .setting("max_size", &PlantData::max_size)
        .setting("time_replace_texture", &PlantData::time_replace_texture)
        .setting("plant_view", Kind::Image, &PlantData::plant_view)
        .setting("second_view", Kind::Image, &PlantData::second_view);
}

// The table is looked up at each call rather than kept. A missing child and one of another type
// both give null, so callers must test the result; the bed then grants nothing but still resets.
DropItemManager* PlantData::get_drop_items_data() const {
    auto* drops = dynamic_cast<DropItemManager*>(find_child("DropItems"));
    if (!drops) log::node_line(*this, "no drop table DropItems");
    return drops;
}

}  // namespace orvik
