#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.hpp"

namespace orvik {

class ClassRegistry;

// The scene switcher ("/root/Manager/SceneManager"): shows one play scene at a time in the
// main scene's container, and on the first showing lets the tutorial gate choose between the
// tutorial and the first regular play scene.
class SceneManager : public Node {
public:
    SceneManager();
    std::string_view class_name() const override { return "SceneManager"; }
    static void register_class(ClassRegistry& registry);

    // The switcher of the tree the node is in; null when there is none.
    static SceneManager* of(const Node& node);

    // Designer settings.
    std::string tutorial_scene;
    std::string first_scene;
    std::string scenes_directory;
    // The container play scenes are shown in, as a node path; resolved from this node.
    const std::string& main_scene() const { return main_scene_path_; }
    void set_main_scene(std::string path);
    void set_main_scene_node(Node& container);
    Node* main_scene_node() const { return main_scene_.get(); }
    Node* current_scene() const { return current_scene_.get(); }

    // The tutorial gate: the tutorial for a new slot or one left mid-tutorial, else the first scene.
    void run_first_scene();
    // Replaces the shown play scene by the one named. A name without a scene, or a place that
    // is still closed, is logged and the scene shown now stays, so a designer's slip never
    // leaves the player an empty screen nor lets them past a gate.
    void run_scene(std::string_view name);
    // Takes the shown play scene out of the container; it is freed once the frame's handlers
    // have returned, as the press that asked for it may still be running inside it.
    void remove_current_scene();

    static constexpr std::string_view tutorial_type = "tutorial";
    static constexpr std::string_view tutorial_id = "tutorial1";
    static constexpr std::string_view tutorial_complete_key = "tutorial_complete";

protected:
    void _ready() override;

private:
    void _show_scene(std::string_view name);
    std::string _scene_file(std::string_view name) const;
    void _store_tutorial_complete(bool complete);
    void _show_map_button(bool shown);

    std::string main_scene_path_;
    NodeRef<Node> main_scene_;
    NodeRef<Node> current_scene_;
};

}  // namespace orvik
