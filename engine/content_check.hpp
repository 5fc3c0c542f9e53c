#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"

namespace orvik {

// Builds each scene file (collecting its faults), places it under `host_root` so that
// absolute references to the global services resolve, reports every non-empty node-path
// setting (and list element) that reaches no node, and takes the scene out again.
// A fault found through several files is reported once. `visit`, when given, sees each built
// scene while it is in place, so checks that read the whole world need no second build.
using SceneVisitor = std::function<void(const std::string& file, const Node& top)>;
std::vector<ContentError> check_content(SceneLoader& loader, Node& host_root, const std::vector<std::string>& files,
                                        const SceneVisitor& visit = {});

// The node's path inside the scene as the loader names it: "." for the top, "A/B" below.
std::string path_in_scene(const Node& node, const Node& top);

// A scene file the game cannot start without, and the class of the records it must hold.
struct RequiredRecords {
    const char* file;
    const char* class_name;
};

// The fault when the file cannot be built or holds no node of the class.
std::optional<ContentError> check_required_records(SceneLoader& loader, const RequiredRecords& required);

// The fault when the project's settings file is there but is no settings file, so the game
// would start on the defaults; a folder without one is sound (the game means the defaults).
std::optional<ContentError> check_project_file(const std::filesystem::path& content_dir, const std::string& file);

// Every *.json under content_dir/scenes and content_dir/data, relative to content_dir
// ("scenes/main_scene.json"), sorted.
std::vector<std::string> list_scene_files(const std::filesystem::path& content_dir);

}  // namespace orvik
