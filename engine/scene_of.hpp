#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/node.hpp"

namespace orvik {

// What SceneOf does whatever its type: builds a scene through the owner's tree and tells a
// scene that builds no part, once per scene.
class SceneInstancer {
protected:
    SceneInstancer(std::string_view setting, std::string_view what) : setting_(setting), what_(what) {}

    // Null outside a tree, without a scene loader, or when the file builds nothing.
    static std::unique_ptr<Node> _build(const Node& owner, const std::string& scene);
    void _report(const Node& owner, const std::string& scene);

private:
    std::string setting_;
    std::string what_;
    std::unordered_set<std::string> reported_;
};

// Builds the parts a component makes from a designer's scene (rows, tiles, slots, item views),
// whose top node must be a T. A scene that gives no T is null and is logged the first time only,
// since a component rebuilds its parts at every opening:
// "<Class> <path>: <setting> \"<scene>\" builds no <what>", without the setting when it is empty.
template <class T>
class SceneOf : private SceneInstancer {
public:
    SceneOf(std::string_view setting, std::string_view what) : SceneInstancer(setting, what) {}

    std::unique_ptr<T> instantiate(const Node& owner, const std::string& scene) {
        std::unique_ptr<Node> built = _build(owner, scene);
        if (auto* top = dynamic_cast<T*>(built.get())) {
            built.release();
            return std::unique_ptr<T>(top);
        }
        _report(owner, scene);
        return nullptr;
    }
};

}  // namespace orvik
