/*
 * Turns the paths in a designer's setting into weak node handles, logging the ones that fail.
 * Resolving rebuilds the handles from scratch, one per path, and a later refusal empties a handle
 * without removing it.
 */
#include "engine/node_path_list.hpp"

#include "engine/log.hpp"

namespace orvik {

namespace {

void log_setting(const Node& holder, std::string_view setting, const std::string& text) {
    log::node_line(holder, std::string(setting) + ": " + text);
}

}  // namespace

Node* resolve_reference(const Node& holder, const std::string& path, std::string_view setting) {
    if (path.empty()) return nullptr;
    Node* node = holder.get_node(path);
    if (!node) log_setting(holder, setting, "no node at " + path);
    return node;
}

void NodePathList::resolve(const Node& holder, std::string_view setting) {
    nodes_.clear();
    for (const std::string& path : paths_) {
        Node* node = resolve_reference(holder, path, setting);
        // An empty handle holds the place of a missing node, so handle i still belongs to path i.
        nodes_.push_back(node ? node->ref() : NodeRef<Node>());
    }
    resolved_ = true;
}

void NodePathList::resolve_quietly(const Node& holder) {
    nodes_.clear();
    for (const std::string& path : paths_) {
        Node* node = holder.get_node(path);
        nodes_.push_back(node ? node->ref() : NodeRef<Node>());
    }
    resolved_ = true;
}

void NodePathList::_refuse(size_t index, const Node& holder, std::string_view setting, std::string_view refusal) {
    // The index serves both lists, so the paths must still be those last resolved.
    log_setting(holder, setting, paths_[index] + " " + std::string(refusal));
    nodes_[index].reset();
}

}  // namespace orvik
