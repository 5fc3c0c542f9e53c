/*
 * Finds faults in content by building scenes and looking at the result. check_content() puts one
 * scene at a time under a host node, and ReferenceCheck walks it from the top, reads the settings
 * through the class registry and records paths that reach no node. Separate checks cover a scene
 * that must hold certain records and the project settings file, and list_scene_files() finds the
 * scene files on disk.
 */
#include "engine/content_check.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "engine/project_settings.hpp"

namespace orvik {

// Builds the path from the node upward, putting each parent's name in front: for C under B under
// the top it is "C", then "B/C". The top's own name is left out.
std::string path_in_scene(const Node& node, const Node& top) {
    std::string path;
    for (const Node* at = &node; at && at != &top; at = at->parent())
        path = path.empty() ? at->name() : at->name() + "/" + path;
    return path.empty() ? "." : path;
}

namespace {

class ReferenceCheck {
public:
    ReferenceCheck(const ClassRegistry& registry, const std::string& file, const Node& top,
                   std::vector<ContentError>& errors)
        : registry_(registry), file_(file), top_(top), errors_(errors) {}

    // A node of an unregistered class has no settings to look up, but its children are still
    // visited.
    void check(const Node& node) {
        if (const ClassInfo* cls = registry_.find_for(node)) {
            for (const SettingInfo* entry : registry_.all_settings(*cls)) _check_setting(node, *entry);
        }
        for (const auto& child : node.children()) check(*child);
    }

private:
    void _check_setting(const Node& node, const SettingInfo& entry) {
        using Kind = SettingType::Kind;
        if (entry.type.kind == Kind::NodePath) {
            _check_path(node, entry.name, entry.get(node), "");
        } else if (entry.type.kind == Kind::List && entry.type.element && entry.type.element->kind == Kind::NodePath) {
            // Held in a local so that the array read through `items` stays alive for the whole
            // loop.
            const Variant value = entry.get(node);
            if (const ArrayPtr& items = value.as_array()) {
                for (size_t i = 0; i < items->size(); ++i) {
                    // Counted from 1, so the second path of a list is reported as "element 2".
                    _check_path(node, entry.name, (*items)[i], " element " + std::to_string(i + 1));
                }
            }
        }
    }

    void _check_path(const Node& node, const std::string& setting, const Variant& path, const std::string& where) {
        const std::string& text = path.as_text();
        // An empty path counts as not set. Others are resolved from the node that holds the
        // setting, not from the scene's top.
        if (text.empty() || node.get_node(text)) return;
        errors_.push_back({file_, path_in_scene(node, top_),
                           "setting \"" + setting + "\"" + where + ": no node at \"" + text + "\""});
    }

    const ClassRegistry& registry_;
    const std::string& file_;
    const Node& top_;
    std::vector<ContentError>& errors_;
};

// Counts the node itself and everything below it. The class name must match exactly, so a derived
// class with its own name does not count.
size_t count_of_class(const Node& node, std::string_view class_name) {
    size_t count = node.class_name() == class_name ? 1 : 0;
    for (const auto& child : node.children()) count += count_of_class(*child, class_name);
    return count;
}

}  // namespace

std::optional<ContentError> check_required_records(SceneLoader& loader, const RequiredRecords& required) {
    const std::unique_ptr<Node> scene = loader.instantiate(required.file);
    if (scene && count_of_class(*scene, required.class_name) > 0) return std::nullopt;
    const std::string found = scene ? "holds no " : "cannot be built, so it gives no ";
    return ContentError{required.file, "",
                        found + required.class_name + " records, and the game does not start without them"};
}

std::vector<ContentError> check_content(SceneLoader& loader, Node& host_root, const std::vector<std::string>& files,
                                        const SceneVisitor& visit) {
    std::vector<ContentError> found;
    for (const std::string& file : files) {
        std::unique_ptr<Node> scene = loader.instantiate(file, &found);
        if (!scene) continue;
        Node& top = host_root.add_child(std::move(scene));
        ReferenceCheck(loader.registry(), file, top, found).check(top);
        if (visit) visit(file, top);
        // Taken out before the next file goes in, so a path in one scene cannot be met by a node
        // of another.
        host_root.remove_child(top);
    }
    // A fault inside a scene that others instance comes back with every instance.
    std::vector<ContentError> unique;
    for (ContentError& error : found) {
        if (std::find(unique.begin(), unique.end(), error) == unique.end()) unique.push_back(std::move(error));
    }
    return unique;
}

std::optional<ContentError> check_project_file(const std::filesystem::path& content_dir, const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::exists(content_dir / file, ec)) return std::nullopt;
    ProjectSettings settings;
    std::string fault;
    if (settings.load_file(content_dir / file, &fault)) return std::nullopt;
    return ContentError{file, "", fault + ", so the game would start on the default settings"};
}

std::vector<std::string> list_scene_files(const std::filesystem::path& content_dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const char* folder : {"scenes", "data"}) {
        std::error_code ec;
        if (!fs::is_directory(content_dir / folder, ec)) continue;
        // An error while stepping ends this folder's walk without throwing; the files found so far
        // are kept.
        for (fs::recursive_directory_iterator it(content_dir / folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file(ec) && it->path().extension() == ".json") {
                // generic_string() writes forward slashes on Windows too, so a file has the same
                // name on each platform.
                files.push_back(it->path().lexically_relative(content_dir).generic_string());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace orvik
