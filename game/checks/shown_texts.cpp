#include "game/checks/shown_texts.hpp"

#include <algorithm>

#include "engine/content_check.hpp"
#include "engine/json_number_text.hpp"
#include "game/missions/mission_data.hpp"
#include "game/missions/mission_page_data.hpp"

namespace orvik {

namespace {

// How many pages past a page no language has the dialogue check still looks for more.
constexpr int64_t kPagesLookedPast = 3;

// A text no table knows is shown as it stands (a number, a sign); one shaped like a key
// ("FARM_HINT", "mission_soltys_1_1") is a key whose texts were forgotten.
bool looks_like_key(std::string_view text) {
    if (text.find('_') == std::string_view::npos) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The languages, of those shown, in which `key` has no text; empty when it has all of them.
std::vector<std::string_view> missing_languages(Translation& tables, const std::string& key) {
    std::vector<std::string_view> missing;
    for (std::string_view language : shown_languages) {
        tables.set_locale(std::string(language));
        if (!tables.has(key)) missing.push_back(language);
    }
    return missing;
}

std::string listed(const std::vector<std::string_view>& languages) {
    std::string text;
    for (std::string_view language : languages) text += (text.empty() ? "" : ", ") + std::string(language);
    return text;
}

size_t mission_count(const MissionData& giver) {
    return static_cast<size_t>(std::count_if(giver.children().begin(), giver.children().end(), [](const auto& child) {
        return dynamic_cast<const MissionPageData*>(child.get()) != nullptr;
    }));
}

}  // namespace

bool is_shown_text(const SettingInfo& setting) {
    if (setting.type.kind != SettingType::Kind::Text) return false;
    const std::string_view name = setting.name;
    return name == "text" || name.starts_with("text_") || name.starts_with("text2_") || name.ends_with("_text");
}

void ShownTexts::collect(const std::string& file, const Node& top) { _visit(file, top, top); }

void ShownTexts::_visit(const std::string& file, const Node& node, const Node& top) {
    if (const ClassInfo* cls = registry_.find_for(node)) {
        for (const SettingInfo* setting : registry_.all_settings(*cls)) {
            if (!is_shown_text(*setting)) continue;
            _key(setting->get(node).as_text(), {file, path_in_scene(node, top), "setting \"" + setting->name + "\""});
        }
    }
    if (const auto* giver = dynamic_cast<const MissionData*>(&node); giver && !giver->id.empty()) {
        dialogues_.push_back({giver->id, mission_count(*giver), {file, path_in_scene(node, top), "mission dialogue"}});
    }
    for (const auto& child : node.children()) _visit(file, *child, top);
}

void ShownTexts::_key(const std::string& text, ContentError place) {
    if (text.empty() || keys_.contains(text)) return;
    keys_.emplace(text, std::move(place));
}

std::vector<ContentError> ShownTexts::untranslated(const Translation& given) const {
    Translation tables = given;
    std::vector<ContentError> faults;
    auto report = [&](const ContentError& place, const std::string& key, const std::vector<std::string_view>& missing) {
        faults.push_back(
            {place.file, place.node_path, place.message + ": key \"" + key + "\" has no text in " + listed(missing)});
    };
    for (const auto& [key, place] : keys_) {
        const std::vector<std::string_view> missing = missing_languages(tables, key);
        if (missing.empty()) continue;
        // Known in no language and not shaped like a key: a text shown as it stands.
        if (missing.size() == shown_languages.size() && !looks_like_key(key)) continue;
        report(place, key, missing);
    }
    for (const Dialogue& dialogue : dialogues_) {
        const std::string prefix = "mission_" + dialogue.giver + "_";
        for (size_t number = 1; number <= dialogue.missions; ++number) {
            const std::string mission = prefix + number_text(static_cast<int64_t>(number)) + "_";
            // Every page up to the last one any language has, the first page always; a page no
            // language has is the end, unless a later one shows the talk was cut short.
            int64_t last = 0;
            for (int64_t page = 1; page <= last + kPagesLookedPast + 1; ++page) {
                if (missing_languages(tables, mission + number_text(page)).size() < shown_languages.size()) last = page;
            }
            for (int64_t page = 1; page <= std::max<int64_t>(last, 1); ++page) {
                const std::string key = mission + number_text(page);
                if (const std::vector<std::string_view> missing = missing_languages(tables, key); !missing.empty()) {
                    report(dialogue.place, key, missing);
                }
            }
        }
        const std::string question = prefix + "are_you_ready";
        if (const std::vector<std::string_view> missing = missing_languages(tables, question); !missing.empty()) {
            report(dialogue.place, question, missing);
        }
    }
    return faults;
}

}  // namespace orvik
