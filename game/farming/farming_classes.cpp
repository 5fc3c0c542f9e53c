/*
 * Passes one registry to each farming class in turn so that each adds its own entry; a further
 * class that scenes should name needs its call here.
 */
#include "game/farming/farming_classes.hpp"

#include "game/farming/choose_item_menu.hpp"
#include "game/farming/drop_crop_menu.hpp"
#include "game/farming/farmers.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/plant_data.hpp"

namespace orvik {

void register_farming_classes(ClassRegistry& registry) {
    PlantData::register_class(registry);
    Grzadka::register_class(registry);
    ChooseItemMenu::register_class(registry);
    DropCropMenu::register_class(registry);
    FarmerNasion::register_class(registry);
    FarmerSkrzyzowanie::register_class(registry);
}

}  // namespace orvik
