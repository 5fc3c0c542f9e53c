#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "game/state/stage_set.hpp"

namespace orvik {

class ClassRegistry;

// The goal as the player is told it, which follows the route: the text of the first of `goals`
// not yet reached. Each goal is {"text": key, "built": {"sequencer id": stages, ...}} and is
// reached once those stages are built; a goal without "built" is never reached, so the last
// one can say what there is to do once every chapter is done. When all are reached the last
// stays.
class ChapterGoal : public Label {
public:
    ChapterGoal();
    std::string_view class_name() const override { return "ChapterGoal"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::vector<Variant> goals;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    struct Goal {
        std::string text;
        StageSet built;
    };

    void _read_goals();
    size_t _current() const;
    void _show(size_t goal);

    std::vector<Goal> read_;
    size_t shown_ = 0;
};

}  // namespace orvik
