/*
 * Builds scenes through the loader held by the owner's tree, and logs failures; each instancer
 * remembers the scenes it has reported.
 */
#include "engine/scene_of.hpp"

#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

std::unique_ptr<Node> SceneInstancer::_build(const Node& owner, const std::string& scene) {
    SceneLoader* loader = owner.tree() ? owner.tree()->services().loader : nullptr;
    return loader ? loader->instantiate(scene) : nullptr;
}

void SceneInstancer::_report(const Node& owner, const std::string& scene) {
    // The second value of insert() is false for a scene already in the set.
    if (!reported_.insert(scene).second) return;
    const std::string setting = setting_.empty() ? std::string() : setting_ + " ";
    log::node_line(owner, setting + "\"" + scene + "\" builds no " + what_);
}

}  // namespace orvik
