#include "game/farming/farming_classes.hpp"

#include "game/farming/choose_item_menu.hpp"
#include "game/farming/drop_crop_menu.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/plant_data.hpp"
#include "game/farming/lowienie_ryb.hpp"
#include "game/farming/manager_lowienia.hpp"

namespace orvik {

void register_farming_classes(ClassRegistry& registry) {
    PlantData::register_class(registry);
    Grzadka::register_class(registry);
    ChooseItemMenu::register_class(registry);
    DropCropMenu::register_class(registry);
    LowienieRyb::register_class(registry);
    ManagerLowienia::register_class(registry);
}

}  // namespace orvik
