/*
 * Passes the registry to the three start frame classes, each of which adds its own name, settings
 * and handlers.
 */
#include "game/start_frame/start_frame_classes.hpp"

#include "game/start_frame/link_button.hpp"
#include "game/start_frame/ramka_startowa.hpp"
#include "game/start_frame/wiedza_tajemna.hpp"

namespace orvik {

void register_start_frame_classes(ClassRegistry& registry) {
    RamkaStartowa::register_class(registry);
    LinkButton::register_class(registry);
    WiedzaTajemna::register_class(registry);
}

}  // namespace orvik
