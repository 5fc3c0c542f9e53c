#pragma once

#include <string>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// Placed under a construction stage, it reveals the next part of a staged model once, when its
// stage is built. Its own visibility records whether it has revealed: it starts hidden.
class Etap3DHandle : public Node2D {
public:
    Etap3DHandle();
    std::string_view class_name() const override { return "Etap3DHandle"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string etap3d_handle;  // node path of the Etap3D, seen from the handle

    // Shows the handle and reveals the model's next part, if not done before.
    void make_visible();
};

}  // namespace orvik
