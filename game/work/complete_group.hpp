#pragma once

#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "game/widgets/node_references.hpp"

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

    const std::vector<std::string>& complete_group() const { return complete_group_; }
    void set_complete_group(std::vector<std::string> paths);
    const std::vector<std::string>& show_group() const { return show_group_; }
    void set_show_group(std::vector<std::string> paths);
    const std::vector<std::string>& hide_group() const { return hide_group_; }
    void set_hide_group(std::vector<std::string> paths);

    // The result of the last frame.
    bool all_complete() const { return all_complete_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    // Resolves the paths once, so a frame walks no paths and casts nothing.
    void _resolve();

    std::vector<std::string> complete_group_;
    std::vector<std::string> show_group_;
    std::vector<std::string> hide_group_;

    // A watched path that names no deposit stays as an empty reference: never complete.
    std::vector<NodeRef<PutItem>> watched_;
    ShownNodes shown_;  // drawn items or parts of a staged model
    ShownNodes hidden_;
    bool all_complete_ = false;
};

}  // namespace orvik
