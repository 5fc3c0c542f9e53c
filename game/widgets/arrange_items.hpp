#pragma once

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// Lays its visible children out in a centred grid once each time `arrange` is set, then
// clears the switch. Designers set it in a scene to tidy a group of items.
class ArrangeItems : public Node2D {
public:
    explicit ArrangeItems(std::string name = "ArrangeItems") : Node2D(std::move(name)) {}
    std::string_view class_name() const override { return "ArrangeItems"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    bool arrange = false;
    Vec2 padding{100.0, 100.0};
    // At least 1: a smaller value is logged and taken as 1.
    int collumns() const { return collumns_; }
    void set_collumns(int collumns);

protected:
    void _process(double delta) override;

private:
    int collumns_ = 2;
};

}  // namespace orvik
