#pragma once

#include <cstdint>

#include "engine/label.hpp"
#include "engine/node_ref.hpp"
#include "engine/sprite.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;

// An image with a number on it that its owner (a grab pile or a deposit) writes every frame;
// the child label `Label` shows it. The label follows at once, whichever of the two is
// processed first in a frame, and is written only when the number changes.
class ItemCounter : public Sprite {
public:
    explicit ItemCounter(std::string name = "ItemCounter") : Sprite(std::move(name)) {}
    std::string_view class_name() const override { return "ItemCounter"; }
    static void register_class(ClassRegistry& registry);

    // Designer setting.
    int64_t count() const { return count_; }
    void set_count(int64_t count);

protected:
    void _ready() override;

private:
    void _show();

    int64_t count_ = 0;
    NodeRef<Label> label_;
    LastShown<int64_t> shown_;
};

}  // namespace orvik
