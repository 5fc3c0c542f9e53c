#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvik {
class Node;
}

namespace orvik::balance {

// One chapter's goal as the player is told it: its text key and the buildings that end it, each
// with the stages that must stand, in the order the goal lists them.
struct ChapterGoal {
    std::string text;
    std::vector<std::pair<std::string, int64_t>> built;
};

// The chapters of the route from the goal line the main scene shows (its first ChapterGoal, the
// map's), whose `goals` are [{"text": KEY, "built": {"sequencer id": stages, ...}}, ...]. A goal
// without "built" (what is left to do once every chapter is done) ends no chapter and is left
// out. False, with `fault` saying what is wrong, when there is no such node or its goals are.
bool read_chapter_goals(const Node& main_scene, std::vector<ChapterGoal>& goals, std::string& fault);

}  // namespace orvik::balance
