#include "tools/balance/chapter_goals.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/json.hpp"

namespace orvik::balance {

namespace {

constexpr const char* kChaptersFile = "chapters.json";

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

bool parse_chapter_goals(std::string_view text, std::vector<ChapterGoal>& goals, std::string& fault) {
    JsonError error;
    const std::optional<Variant> parsed = parse_json_document(text, &error);
    if (!parsed) {
        fault = "not JSON: " + error.message;
        return false;
    }
    const DictionaryPtr& top = parsed->as_dictionary();
    const ArrayPtr list = top ? top->get("goals").as_array() : ArrayPtr();
    if (!list) {
        fault = "holds no \"goals\" list";
        return false;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        if (!read_goal((*list)[i], i, goals, fault)) return false;
    }
    if (goals.empty()) {
        fault = "names no goal with buildings";
        return false;
    }
    return true;
}

bool read_chapter_goals(const std::filesystem::path& content_dir, std::vector<ChapterGoal>& goals,
                        std::string& fault) {
    std::ifstream file(content_dir / kChaptersFile, std::ios::binary);
    if (!file) {
        fault = std::string(kChaptersFile) + ", the chapters' goals, does not open";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!parse_chapter_goals(text.str(), goals, fault)) {
        fault = std::string(kChaptersFile) + " " + fault;
        return false;
    }
    return true;
}

}  // namespace orvik::balance
