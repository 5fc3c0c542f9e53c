#pragma once

#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/node_2d.hpp"
#include "engine/signal.hpp"

namespace orvik::testing {

// A node class with one setting of every kind, a signal and two methods, for the tests of
// the class registry, the scene loader and the content check.
class TestWidget : public Node2D {
public:
    enum class Kind { None, Tools, Seeds };

    using Node2D::Node2D;
    std::string_view class_name() const override { return "TestWidget"; }
    // Under the engine's Node2D, which must be registered too.
    static void register_class(ClassRegistry& registry);

    Signal<> fired;

    // Designer settings.
    bool flag = false;
    int count = 0;
    double amount = 0.0;
    std::string title;
    Vec2 spot;
    Color tint;
    std::string icon;
    std::string target;
    Kind kind = Kind::None;
    std::vector<std::string> targets;
    Variant extra;

    void poke() { ++pokes_; }
    int pokes() const { return pokes_; }

private:
    int pokes_ = 0;
};

}  // namespace orvik::testing
