#pragma once

#include <string>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// The 2-D sibling of KestData: an empty base for game objects that have a place on screen.
class KestObject : public Node2D {
public:
    explicit KestObject(std::string name = "KestObject") : Node2D(std::move(name)) {}
    std::string_view class_name() const override { return "KestObject"; }

    static void register_class(ClassRegistry& registry);
};

}  // namespace orvik
