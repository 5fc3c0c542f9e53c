#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

// The node a designer's node path names, seen from the node that holds the setting. An empty
// path names nothing and says nothing; a path that reaches no node is logged with the holder's
// class, its path and the setting's name.
Node* resolve_reference(const Node& holder, const std::string& path, std::string_view setting);

// A designer setting that lists nodes by their paths, seen from the node that holds it, with
// weak handles to the nodes they reached when the holder last resolved it. The registry knows it
// as a list of node paths; once the holder has resolved it, a new value set through the registry
// (a scene, the runner's `set`) has the holder resolve it again.
class NodePathList {
public:
    NodePathList() = default;
    NodePathList(std::initializer_list<std::string> paths) : paths_(paths) {}

    const std::vector<std::string>& paths() const { return paths_; }
    // The handles stay those of the last resolving until the holder resolves again.
    void set_paths(std::vector<std::string> paths) { paths_ = std::move(paths); }
    bool resolved() const { return resolved_; }

    // One handle per path, in order; a path that reaches no node leaves its handle empty and is
    // logged as resolve_reference says.
    void resolve(const Node& holder, std::string_view setting);
    // The same without a line, for a holder that tells a missing node in words of its own.
    void resolve_quietly(const Node& holder);
    // Empties the handle of each node `accept` refuses, logged as
    // "<Class> <holder path>: <setting>: <path> <refusal>".
    template <class Accept>
    void keep_only(const Node& holder, std::string_view setting, Accept accept, std::string_view refusal) {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            const Node* node = nodes_[i].get();
            if (node && !accept(*node)) _refuse(i, holder, setting, refusal);
        }
    }

    // One per path: empty where the path reached no node, the node was refused or it has been
    // freed since.
    const std::vector<NodeRef<Node>>& nodes() const { return nodes_; }
    // The nodes still there, in the order of their paths.
    template <class F>
    void for_each(F&& visit) const {
        for (const NodeRef<Node>& ref : nodes_) {
            if (Node* node = ref.get()) visit(*node);
        }
    }

private:
    void _refuse(size_t index, const Node& holder, std::string_view setting, std::string_view refusal);

    std::vector<std::string> paths_;
    std::vector<NodeRef<Node>> nodes_;
    bool resolved_ = false;
};

}  // namespace orvik
