#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node_3d.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

class ClassRegistry;

// The staged model of a building: its parts (each a Node3D holding the part's pictures) are
// revealed one per call, the ground first, then the frame, then the children of the glass
// container in child order. The parts are found and hidden once, on first need: when the model
// is ready, or earlier when a sequencer that entered play first asks for a reveal, so the
// scene order of model and sequencer does not matter.
class Etap3D : public Node3D {
public:
    Etap3D();
    std::string_view class_name() const override { return "Etap3D"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings: node paths seen from the model.
    std::string ground;
    std::string frame;
    std::string glass_container;

    // Reveals the next part; reveals beyond the last part show nothing but are counted.
    void _on_finish();
    void hide_all_stage();
    void show_stage(int64_t index);

    // The parts in reveal order.
    const std::vector<NodeRef<Node>>& table();
    // How many reveals have been asked for.
    int64_t current() const { return current_; }

protected:
    void _ready() override;

private:
    void _build_table();
    void _add_part(Node* part, const std::string& path);

    bool built_ = false;
    std::vector<NodeRef<Node>> table_;
    int64_t current_ = 0;
};

}  // namespace orvik
