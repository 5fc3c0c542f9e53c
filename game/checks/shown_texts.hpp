#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "engine/translation.hpp"

namespace orvik {

// The languages every text on screen is written in.
inline constexpr std::array<std::string_view, 5> shown_languages = {"en", "pl", "de", "ru", "id"};

// A setting that holds a text on screen: "text", "text_…", "text2_…" or "…_text".
bool is_shown_text(const SettingInfo& setting);

// Translation keys that reach the screen: the text settings of every class ("text", "text_…",
// "…_text") and the mission dialogues, whose keys the menu builds from the giver's id, the
// mission's number and the page ("mission_<id>_<n>_<page>", then "mission_<id>_are_you_ready").
// A dialogue ends at the first page that has no text, so that page's key is meant to be absent;
// a page that some languages have and others lack ends the talk early in those.
class ShownTexts {
public:
    explicit ShownTexts(const ClassRegistry& registry) : registry_(registry) {}

    void collect(const std::string& file, const Node& top);
    // One fault per key that lacks a text in one or more of the languages.
    std::vector<ContentError> untranslated(const Translation& tables) const;

private:
    struct Dialogue {
        std::string giver;
        size_t missions = 0;
        ContentError place;
    };

    void _visit(const std::string& file, const Node& node, const Node& top);
    void _key(const std::string& text, ContentError place);

    const ClassRegistry& registry_;
    std::map<std::string, ContentError> keys_;
    std::vector<Dialogue> dialogues_;
};

}  // namespace orvik
