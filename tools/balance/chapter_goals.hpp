#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvik::balance {

// One chapter's goal as the player is told it: its text key and the buildings that end it, each
// with the stages that must stand, in the order the goal lists them.
struct ChapterGoal {
    std::string text;
    std::vector<std::pair<std::string, int64_t>> built;
};

// The chapters of the route from the content's chapters.json,
// {"goals": [{"text": KEY, "built": {"sequencer id": stages, ...}}, ...]}. A goal without "built"
// (what is left to do once every chapter is done) ends no chapter and is left out. False, with
// `fault` naming the file and what is wrong, when it is missing or malformed.
bool read_chapter_goals(const std::filesystem::path& content_dir, std::vector<ChapterGoal>& goals,
                        std::string& fault);
// The same over the file's text, for a file already read.
bool parse_chapter_goals(std::string_view text, std::vector<ChapterGoal>& goals, std::string& fault);

}  // namespace orvik::balance
