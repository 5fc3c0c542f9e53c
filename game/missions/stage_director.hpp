#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_path_list.hpp"

namespace orvik {

class ClassRegistry;

// What a mission giver tells the scene once its chain of missions is done: the next giver may
// step forward, a part of the scene may open. Told again at every later entry of the giver into
// the scene, so what it does must come out the same however often it is told.
class StageDirector {
public:
    virtual ~StageDirector() = default;
    virtual void next_is_first() = 0;
};

// The plain director: shows the nodes of `show_nodes` and hides those of `hide_nodes` (paths
// seen from the director, resolved when it is ready or first told, whichever comes first), so
// content can reveal the next giver or a part of a scene when a chain ends.
class StageDirectorToggle : public Node2D, public StageDirector {
public:
    StageDirectorToggle() : Node2D("StageDirectorToggle") {}
    std::string_view class_name() const override { return "StageDirectorToggle"; }
    static void register_class(ClassRegistry& registry);

    void next_is_first() override;

    // Designer settings.
    NodePathList show_nodes;
    NodePathList hide_nodes;

protected:
    void _ready() override;

private:
    void _resolve();
};

}  // namespace orvik
