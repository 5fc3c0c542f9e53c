#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/node.hpp"
#include "engine/variant.hpp"

namespace orvik {

class ClassRegistry;
struct SettingType;

// A fault in the designers' content, located by file and node path.
struct ContentError {
    std::string file;
    std::string node_path;  // path inside the scene, "." for its top node; empty for the file itself
    std::string message;

    std::string to_text() const;  // "<file> <node_path>: <message>", or "<file>: <message>"
    bool operator==(const ContentError&) const = default;
};

// Builds node trees from the JSON scene files of the content folder (format: docs/CONTENT.md).
// A fault never passes in silence: each is collected for the caller and logged (once per
// loader) as "Scene: <file> <node>: <message>"; the parts of the scene that are sound are
// still built, and a node that cannot be made stands as a plain Node so its children build.
class SceneLoader {
public:
    SceneLoader(const ClassRegistry& registry, std::filesystem::path content_dir);
    ~SceneLoader();

    const std::filesystem::path& content_dir() const { return content_dir_; }
    const ClassRegistry& registry() const { return registry_; }

    // `file` is relative to the content folder ("scenes/main_scene.json"). Null when the file
    // is missing or is not a scene at all.
    std::unique_ptr<Node> instantiate(std::string_view file, std::vector<ContentError>* errors = nullptr);

    // Converts a JSON value to the canonical form of a setting of `type` (see SettingType);
    // image, sound and scene paths must name files inside the content folder.
    // Nullopt, with the reason in `error`, when the value does not fit.
    std::optional<Variant> convert_setting(const SettingType& type, const Variant& value,
                                           std::string* error = nullptr) const;

private:
    struct Parsed;
    struct Build;

    std::unique_ptr<Node> _build_file(const std::string& file, std::vector<ContentError>& errors,
                                      std::vector<std::string>& instancing, std::string& failure);
    const Parsed& _parsed(const std::string& file);
    std::unique_ptr<Node> _build(Build& build, const Dictionary& description, const std::string& parent_path);
    std::unique_ptr<Node> _create(Build& build, const Dictionary& description, const std::string& node_path);
    void _apply_settings(Build& build, Node& node, const Variant& settings, const std::string& node_path);
    void _add_groups(Build& build, Node& node, const Variant& groups, const std::string& node_path);
    void _add_children(Build& build, Node& node, const Variant& children, const std::string& node_path);
    void _collect_connections(Build& build, const Variant& connections, const std::string& node_path);
    void _connect(Build& build, Node& top, const Variant& connection, const std::string& node_path);
    void _report(std::vector<ContentError>& errors, ContentError error);
    std::optional<std::string> _content_file_error(const std::string& path) const;

    const ClassRegistry& registry_;
    std::filesystem::path content_dir_;
    std::unordered_map<std::string, std::unique_ptr<Parsed>> parsed_;  // each file is read once
    std::unordered_set<std::string> logged_;                           // each fault is logged once
};

}  // namespace orvik
