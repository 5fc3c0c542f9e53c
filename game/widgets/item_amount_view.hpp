#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;
class ItemData;
class Label;
class Sprite;

// One item of an order or a mission in a menu's list: the item's picture, an amount (`need`:
// asked of the player, or given) and what the player holds (`have`). Setting any of them shows
// it at once; the kinds decide how the amounts look. The parts are found once, when ready.
// Parts, by name: `Image` (a Sprite showing `texture`) and, for the kinds that use it, `Count`.
class ItemAmountView : public Node2D {
public:
    std::string_view class_name() const override { return "ItemAmountView"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    int64_t need() const { return need_; }
    void set_need(int64_t need);
    const std::string& texture() const { return texture_; }
    void set_texture(std::string texture);
    int64_t have() const { return have_; }
    void set_have(int64_t have);

    // Shows the record's picture and count and keeps it to count in later; null shows neither.
    void show_record(ItemData* record);
    // The record shown; null when there is none (or it has gone).
    ItemData* item() const { return item_.get(); }
    // `have` = the record's count now (0 without one).
    void read_have();

protected:
    using Node2D::Node2D;
    void _ready() override;
    // Finds the kind's own parts, before anything is shown.
    virtual void _find_parts() {}
    // Shows the amounts into the kind's parts; runs once ready and whenever `need` or `have`
    // changed since.
    virtual void _show_amounts() = 0;
    // The reward look: "+" and the amount given, in `Count`.
    void _show_gain();

    Label* count_label_ = nullptr;

private:
    void _redraw();

    int64_t need_ = 0;
    std::string texture_;
    int64_t have_ = 0;
    NodeRef<ItemData> item_;
    Sprite* image_ = nullptr;
    LastShown<int64_t, int64_t> shown_;
};

}  // namespace orvik
