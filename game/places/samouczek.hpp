#pragma once

#include "engine/node.hpp"

namespace orvik {

class ClassRegistry;

// The tutorial marker, placed in the tutorial play scene: reports the start of the tutorial
// once per slot, however often the tutorial is entered.
class Samouczek : public Node {
public:
    Samouczek();
    std::string_view class_name() const override { return "Samouczek"; }
    static void register_class(ClassRegistry& registry);

protected:
    void _ready() override;
};

}  // namespace orvik
