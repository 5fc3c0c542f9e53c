/*
 * Turns the three path settings into one flat list of parts, hiding each as it is collected, and
 * then uncovers them by index. The public methods go through table(), which builds the list on
 * first use. A reveal that comes before _ready therefore finds its part, and _ready does not hide
 * that part again.
 */
#include "game/construction/etap_3d.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

Etap3D::Etap3D() : Node3D("Etap3D") {}

void Etap3D::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<Etap3D>("Etap3D", "Node3D")
        .setting("ground", Kind::NodePath, &Etap3D::ground)
        .setting("frame", Kind::NodePath, &Etap3D::frame)
        .setting("glass_container", Kind::NodePath, &Etap3D::glass_container)
        .method("_on_finish", &Etap3D::_on_finish)
        .method("hide_all_stage", &Etap3D::hide_all_stage)
        .method("show_stage", {MethodInfo::Arg::Number}, [](Etap3D& model, const std::vector<Variant>& args) {
            model.show_stage(args[0].as_int());
            return Variant();
        });
}

void Etap3D::_ready() { _build_table(); }

const std::vector<NodeRef<Node>>& Etap3D::table() {
    _build_table();
    return table_;
}

void Etap3D::_add_part(Node* part, const std::string& path) {
    if (!part) return;
    if (!set_node_visible(*part, false)) {
        log::node_line(*this, "part " + path + " cannot be shown or hidden");
        return;
    }
    // Missing and refused parts take no index: without a frame, the first pane is index 1 instead
    // of 2.
    table_.push_back(part->ref());
}

// A part named by an empty setting is simply not there: the next one takes its turn.
void Etap3D::_build_table() {
    if (built_) return;
    // Set before the lookups, so a path that fails now is not tried again later.
    built_ = true;
    _add_part(resolve_reference(*this, ground, "ground"), ground);
    _add_part(resolve_reference(*this, frame, "frame"), frame);
    if (Node* container = resolve_reference(*this, glass_container, "glass_container")) {
        for (const auto& pane : container->children()) _add_part(pane.get(), glass_container + "/" + pane->name());
    }
}

void Etap3D::_on_finish() {
    // With 3 parts, calls 1 to 3 show indexes 0 to 2; call 4 shows nothing and leaves current_ at
    // 4.
    show_stage(current_);
    ++current_;
}

void Etap3D::hide_all_stage() {
    // current_ is not reset here, so the next _on_finish goes on from the count reached.
    for (const NodeRef<Node>& part : table()) {
        if (Node* node = part.get()) set_node_visible(*node, false);
    }
}

void Etap3D::show_stage(int64_t index) {
    const std::vector<NodeRef<Node>>& parts = table();
    if (index < 0 || index >= static_cast<int64_t>(parts.size())) return;
    if (Node* part = parts[static_cast<size_t>(index)].get()) set_node_visible(*part, true);
}

}  // namespace orvik
