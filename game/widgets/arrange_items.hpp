#pragma once

#include "engine/node_2d.hpp"

namespace orvik {

// Lays its visible children out in a centred grid once each time `arrange` is set, then
// clears the switch. Designers set it in a scene to tidy a group of items.
class ArrangeItems : public Node2D {
public:
    explicit ArrangeItems(std::string name = "ArrangeItems") : Node2D(std::move(name)) {}
    std::string_view class_name() const override { return "ArrangeItems"; }

    bool arrange() const { return arrange_; }
    void set_arrange(bool arrange) { arrange_ = arrange; }
    Vec2 padding() const { return padding_; }
    void set_padding(Vec2 padding) { padding_ = padding; }
    int collumns() const { return collumns_; }
    // At least 1: a smaller value is logged and taken as 1.
    void set_collumns(int collumns);

protected:
    void _process(double delta) override;

private:
    bool arrange_ = false;
    Vec2 padding_{100.0, 100.0};
    int collumns_ = 2;
};

}  // namespace orvik
