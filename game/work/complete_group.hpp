#pragma once

#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_path_list.hpp"

namespace orvik {

class ClassRegistry;
class PutItem;

// Watches a set of deposits and, every frame, shows `show_group` exactly while all of them are
// complete and `hide_group` exactly while they are not. The lists are node paths seen from this
// node; an empty `complete_group` counts as complete.
class CompleteGroup : public Node2D {
public:
    CompleteGroup();
    std::string_view class_name() const override { return "CompleteGroup"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings; a change during play resolves the paths again.
    NodePathList complete_group;  // deposits
    NodePathList show_group;      // drawn items or parts of a staged model
    NodePathList hide_group;

    // The result of the last frame.
    bool all_complete() const { return all_complete_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    // Resolves the paths once, so a frame walks no paths and casts nothing.
    void _resolve();

    // A watched path that names no deposit stays as an empty reference: never complete.
    std::vector<NodeRef<PutItem>> watched_;
    bool all_complete_ = false;
};

}  // namespace orvik
