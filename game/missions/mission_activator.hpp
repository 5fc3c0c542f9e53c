#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

class BaseButton;
class ClassRegistry;
class MissionData;

// A mission giver in a play scene. Its button (`Button`, connected to _on_Button_pressed in its
// scene) opens the mission menu on the giver's chain; the button shows while the chain has a
// mission to offer. A Sprite `Button/Figure`, when there is one, shows the portrait as the giver. Once the chain is done, every check hides the `hide_on_end` nodes and tells
// each node of `stage_directors` (a StageDirector) `next_is_first`, in list order.
class MissionActivator : public Node2D {
public:
    MissionActivator() : Node2D("MissionActivator") {}
    std::string_view class_name() const override { return "MissionActivator"; }
    static void register_class(ClassRegistry& registry);

    void _on_Button_pressed();
    // The menu has finished one of this giver's missions.
    void finish_mission();

    // The giver's chain, fetched on entry; null when the catalogue has none for `id`.
    MissionData* mission_data() const { return mission_data_.get(); }

    // Designer settings.
    std::string id;
    std::string employer_texture;
    // Node paths seen from the activator, resolved when it is ready.
    const std::vector<std::string>& hide_on_end() const { return hide_on_end_paths_; }
    void set_hide_on_end(std::vector<std::string> paths);
    const std::vector<std::string>& stage_directors() const { return stage_director_paths_; }
    void set_stage_directors(std::vector<std::string> paths);

protected:
    void _ready() override;

private:
    void _resolve();
    void _check_status();

    std::vector<std::string> hide_on_end_paths_;
    std::vector<std::string> stage_director_paths_;
    ShownNodes hide_on_end_;
    std::vector<NodeRef<Node>> stage_directors_;
    NodeRef<MissionData> mission_data_;
    NodeRef<BaseButton> button_;
};

}  // namespace orvik
