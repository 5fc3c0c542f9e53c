#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

// Builds `scene` and adds it at the end of `container`, for the notice board's pages and the
// pages' item views. Null when the scene does not build a T; that is logged once per owner
// (`fault_logged`), since a board rebuilds its views at every opening. `what` names T in the line.
template <class T>
T* add_notice_board_part(const Node& owner, Node& container, const std::string& scene, std::string_view what,
                         bool& fault_logged) {
    SceneLoader* loader = owner.tree() ? owner.tree()->services().loader : nullptr;
    std::unique_ptr<Node> built = loader ? loader->instantiate(scene) : nullptr;
    if (!dynamic_cast<T*>(built.get())) {
        if (!fault_logged) {
            log::node_line(owner, "scene \"" + scene + "\" builds no " + std::string(what));
        }
        fault_logged = true;
        return nullptr;
    }
    return &container.add_child(std::unique_ptr<T>(static_cast<T*>(built.release())));
}

}  // namespace orvik
