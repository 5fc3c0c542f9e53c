#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_path_list.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

class BaseButton;
class ClassRegistry;
class MissionData;

// A mission giver in a play scene. Its button (`Button`, connected to _on_Button_pressed in its
// scene) opens the mission menu on the giver's chain; the button shows while the chain has a
// mission to offer. A Sprite `Button/Figure`, when there is one, shows the portrait as the giver. Once the chain is
// done, every check hides the `hide_on_end` nodes and tells each node of `stage_directors` (a StageDirector)
// `next_is_first`, in list order.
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
    NodePathList hide_on_end;
    NodePathList stage_directors;

protected:
    void _ready() override;

private:
    void _resolve();
    void _check_status();

    NodeRef<MissionData> mission_data_;
    NodeRef<BaseButton> button_;
};

}  // namespace orvik
