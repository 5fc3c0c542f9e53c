/*
 * Passes one reveal from a built stage to its staged model, with the handle's own visible flag
 * keeping repeated calls from uncovering a second part.
 */
#include "game/construction/etap_3d_handle.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/construction/etap_3d.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

Etap3DHandle::Etap3DHandle() : Node2D("Etap3DHandle") { hide(); }

void Etap3DHandle::register_class(ClassRegistry& registry) {
    registry.add<Etap3DHandle>("Etap3DHandle", "Node2D")
        .setting("etap3d_handle", SettingType::Kind::NodePath, &Etap3DHandle::etap3d_handle)
        .method("make_visible", &Etap3DHandle::make_visible);
}

void Etap3DHandle::make_visible() {
    if (visible()) return;
    Node* target = resolve_reference(*this, etap3d_handle, "etap3d_handle");
    auto* model = dynamic_cast<Etap3D*>(target);
    if (!model) {
        if (target) log::node_line(*this, "etap3d_handle: " + etap3d_handle + " is not an Etap3D");
        return;
    }
    // Set only after the model is found, so a failed lookup leaves the handle hidden and a later
    // call can try again.
    show();
    model->_on_finish();
}

}  // namespace orvik
