/*
 * Passes the registry to each construction class in turn, and the class adds its own entry. A new
 * node type needs its call here before a scene file can name it.
 */
#include "game/construction/construction_classes.hpp"

#include "game/construction/completion_moment.hpp"
#include "game/construction/etap.hpp"
#include "game/construction/etap_3d.hpp"
#include "game/construction/etap_3d_handle.hpp"
#include "game/construction/manager_etapow.hpp"

namespace orvik {

void register_construction_classes(ClassRegistry& registry) {
    ManagerEtapow::register_class(registry);
    Etap::register_class(registry);
    Etap3DHandle::register_class(registry);
    Etap3D::register_class(registry);
    CompletionMoment::register_class(registry);
}

}  // namespace orvik
