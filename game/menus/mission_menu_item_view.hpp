#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// One item of a mission in the menu's lists: its picture, an amount (`need`) and what the player
// holds (`have`). Setting any of them shows it at once; the kinds decide how.
// Part, by name: `Icon` (a Sprite showing `texture`).
class MissionMenuItemView : public Node2D {
public:
    std::string_view class_name() const override { return "MissionMenuItemView"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    int64_t need() const { return need_; }
    void set_need(int64_t need);
    const std::string& texture() const { return texture_; }
    void set_texture(std::string texture);
    int64_t have() const { return have_; }
    void set_have(int64_t have);

protected:
    using Node2D::Node2D;
    void _ready() override;
    // Shows the amounts; runs once ready and after every change.
    virtual void _show_amounts() = 0;

private:
    void _show_texture();

    int64_t need_ = 0;
    std::string texture_;
    int64_t have_ = 0;
};

// A need: the amount asked (`Need`), the amount held (`Have`), framed green (`FrameGreen`) when
// the player holds enough and red (`FrameRed`) when not.
class MissionMenuNeedItem : public MissionMenuItemView {
public:
    MissionMenuNeedItem() : MissionMenuItemView("MissionMenuNeedItem") {}
    std::string_view class_name() const override { return "MissionMenuNeedItem"; }
    static void register_class(ClassRegistry& registry);

protected:
    void _show_amounts() override;
};

// A reward: "+" and the amount given (`Amount`); what the player holds is not shown.
class MissionMenuRewardItem : public MissionMenuItemView {
public:
    MissionMenuRewardItem() : MissionMenuItemView("MissionMenuRewardItem") {}
    std::string_view class_name() const override { return "MissionMenuRewardItem"; }
    static void register_class(ClassRegistry& registry);

protected:
    void _show_amounts() override;
};

}  // namespace orvik
