/*
 * Keeps a label on the first goal whose stages are not all built. The goals are read once on
 * entering; after that each frame looks for the current goal and touches the text only when it has
 * changed.
 */
#include "game/places/chapter_goal.hpp"

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "game/state/manager.hpp"
#include "game/state/stage_data.hpp"

namespace orvik {

ChapterGoal::ChapterGoal() : Label("ChapterGoal") {}

void ChapterGoal::register_class(ClassRegistry& registry) {
    registry.add<ChapterGoal>("ChapterGoal", "Label").setting("goals", &ChapterGoal::goals);
}

void ChapterGoal::_ready() {
    _read_goals();
    if (read_.empty()) {
        log::node_line(*this, "has no goals; it keeps its own text");
        set_process(false);
        return;
    }
    _show(_current());
}

void ChapterGoal::_read_goals() {
    read_.clear();
    for (size_t i = 0; i < goals.size(); ++i) {
        const std::string where = "goal " + std::to_string(i + 1) + ": ";
        const DictionaryPtr& entry = goals[i].as_dictionary();
        const std::string text = entry ? entry->get("text").as_text() : std::string();
        // An entry that is no dictionary ends up here too, with empty text, so entry is not null
        // below.
        if (text.empty()) {
            log::node_line(*this, where + "has no text; it is left out");
            continue;
        }
        std::vector<std::string> faults;
        StageSet built = StageSet::read(entry->get("built"), faults);
        for (const std::string& fault : faults) log::node_line(*this, where + "built " + fault);
        read_.push_back({text, std::move(built)});
    }
}

// Needs at least one goal in read_, or the last line would wrap around; _ready switches processing
// off when there is none. Without a StageData the first goal counts as current.
size_t ChapterGoal::_current() const {
    const auto* store = child_of<StageData>(Manager::of(*this), "StageData");
    for (size_t i = 0; i < read_.size(); ++i) {
        if (!store || !read_[i].built.built(*store)) return i;
    }
    return read_.size() - 1;
}

void ChapterGoal::_show(size_t goal) {
    shown_ = goal;
    set_text(read_[goal].text);
}

void ChapterGoal::_process(double) {
    if (const size_t goal = _current(); goal != shown_) _show(goal);
}

}  // namespace orvik
