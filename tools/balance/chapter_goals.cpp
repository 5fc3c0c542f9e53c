/*
 * Reads the chapters' goals out of the main scene. The scene's nodes are searched for the first
 * goal line, and each of its entries is checked and turned into a text key with building ids and
 * stage counts. The entry reader describes what is wrong with an entry, and its caller puts the
 * node's name in front. Reading stops at the first bad entry, so on false the list can already
 * hold the chapters before it.
 */
#include "tools/balance/chapter_goals.hpp"

#include <cmath>
#include <memory>

#include "engine/node.hpp"
#include "game/places/chapter_goal.hpp"

namespace orvik::balance {

namespace {

// The orvik:: prefix matters: in this namespace plain ChapterGoal is the record of the header, not
// the scene node. A node is tested before its children, and the children in order, depth first.
const orvik::ChapterGoal* first_goal_line(const Node& node) {
    if (const auto* line = dynamic_cast<const orvik::ChapterGoal*>(&node)) return line;
    for (const std::unique_ptr<Node>& child : node.children()) {
        if (const orvik::ChapterGoal* line = first_goal_line(*child)) return line;
    }
    return nullptr;
}

// An entry without "built" succeeds and adds nothing, so the list can be shorter than what is
// written, while `where` still counts written entries from 1.
bool read_goal(const Variant& written, size_t index, std::vector<ChapterGoal>& goals, std::string& fault) {
    const std::string where = "goal " + std::to_string(index + 1);
    const DictionaryPtr& entry = written.as_dictionary();
    if (!entry || !entry->get("text").is_text() || entry->get("text").as_text().empty()) {
        fault = where + " has no text key";
        return false;
    }
    const Variant& built = entry->get("built");
    if (built.is_null()) return true;
    const DictionaryPtr& stages = built.as_dictionary();
    if (!stages || stages->empty()) {
        fault = where + ": \"built\" is not an object of sequencer ids and stage counts";
        return false;
    }
    ChapterGoal goal{.text = entry->get("text").as_text(), .built = {}};
    for (const auto& [id, count] : *stages) {
        // Numbers come as reals; 2.5 stages is a slip, not a count.
        if (!count.is_number() || count.as_real() < 1.0 || count.as_real() != std::floor(count.as_real())) {
            fault = where + ": \"" + id + "\" needs a whole number of stages from 1";
            return false;
        }
        goal.built.emplace_back(id, static_cast<int64_t>(count.as_real()));
    }
    goals.push_back(std::move(goal));
    return true;
}

}  // namespace

bool read_chapter_goals(const Node& main_scene, std::vector<ChapterGoal>& goals, std::string& fault) {
    const orvik::ChapterGoal* line = first_goal_line(main_scene);
    if (!line) {
        fault = "the main scene shows no ChapterGoal, the chapters' goals";
        return false;
    }
    const std::string where = "the main scene's ChapterGoal " + line->name() + " ";
    for (size_t i = 0; i < line->goals.size(); ++i) {
        if (!read_goal(line->goals[i], i, goals, fault)) {
            fault = where + fault;
            return false;
        }
    }
    // A goal line whose entries all lack "built" passes the loop and is caught here.
    if (goals.empty()) {
        fault = where + "names no goal with buildings";
        return false;
    }
    return true;
}

}  // namespace orvik::balance
