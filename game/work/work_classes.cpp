/*
 * Registers the work classes by handing the one registry to each class's own register_class; a new
 * work class joins by adding its call here.
 */
#include "game/work/work_classes.hpp"

#include "game/work/button_bar.hpp"
#include "game/work/complete_group.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/put_item.hpp"
#include "game/work/use_item.hpp"

namespace orvik {

void register_work_classes(ClassRegistry& registry) {
    ButtonBar::register_class(registry);
    UseItem::register_class(registry);
    GrabItem::register_class(registry);
    PutItem::register_class(registry);
    CompleteGroup::register_class(registry);
}

}  // namespace orvik
