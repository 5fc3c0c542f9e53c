/*
 * Finds translations that write an amount as digits, or through a placeholder their record does
 * not fill. A walk over each scene gathers translation keys, each with the place that shows it and
 * the placeholder names allowed there; `faults` then reads them in every shown language. A
 * recipe's label waits in a list of its own, because the station that names its amounts may sit in
 * a scene collected later, so every `collect` must come before `faults`. On the way down the walk
 * carries a flag that turns on at a node whose texts speak of amounts and holds for all that lies
 * under it.
 */
#include "game/checks/stated_amounts.hpp"

#include <algorithm>
#include <cctype>

#include "engine/content_check.hpp"
#include "engine/json_number_text.hpp"
#include "game/checks/shown_texts.hpp"
#include "game/crafting/craft_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/crafting/crafting_button.hpp"
#include "game/crafting/recipe_amounts.hpp"
#include "game/missions/mission_chain.hpp"
#include "game/missions/mission_data.hpp"
#include "game/missions/mission_page_data.hpp"
#include "game/missions/mission_page_item_data.hpp"
#include "game/notice_board/notice_board_activator.hpp"
#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/widgets/amount_label.hpp"
#include "game/widgets/amount_source.hpp"
#include "game/widgets/amount_text_rules.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/put_item.hpp"
#include "game/work/use_item.hpp"

namespace orvik {

namespace {

// The nodes whose texts speak of their records' amounts: what they show under them is theirs.
bool shows_amounts(const Node& node) {
    return dynamic_cast<const UseItem*>(&node) || dynamic_cast<const ExchangeItem*>(&node) ||
           dynamic_cast<const BuySell*>(&node) || dynamic_cast<const PutItem*>(&node) ||
           dynamic_cast<const GrabItem*>(&node) || dynamic_cast<const CraftingButton*>(&node) ||
           dynamic_cast<const NoticeBoardActivator*>(&node) || dynamic_cast<const AmountLabel*>(&node);
}

// The first run of digits outside the placeholders; empty when there is none.
std::string first_number(const std::string& text) {
    // Each placeholder becomes one space, so digits in its name do not count and digits on its two
    // sides do not join: "1{need:x}2" turns into "1 2" and gives "1". The placeholders must come
    // in text order without overlapping, or `placeholder.begin - copied` would run below zero.
    std::string plain;
    size_t copied = 0;
    for (const AmountPlaceholder& placeholder : amount_placeholders(text)) {
        plain.append(text, copied, placeholder.begin - copied);
        plain += ' ';
        copied = placeholder.end;
    }
    plain.append(text, copied);
    // The cast matters for letters outside ASCII: their bytes can be negative as `char`, and
    // `isdigit` is undefined for those.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto start = std::find_if(plain.begin(), plain.end(), digit);
    // With no digit both ends meet at `plain.end()` and the result is empty. A run stops at any
    // other character, so "1,500" gives "1".
    return std::string(start, std::find_if_not(start, plain.end(), digit));
}

// The names as placeholders write them, a prefix and the item's id: a Reward goes under the get
// prefix, any other type under the need prefix.
std::set<std::string> names_of(const MissionPageData& mission) {
    std::set<std::string> names;
    for (const MissionPageItemData* item : items_of(mission)) {
        const bool reward = item->type == OrderEntryData::Type::Reward;
        names.insert(std::string(reward ? get_amount_prefix : need_amount_prefix) + item->id);
    }
    return names;
}

// The names present in every set: {a, b} and {b, c} leave {b}. An empty list has to return early,
// as it has no front to start from.
std::set<std::string> common_names(const std::vector<std::set<std::string>>& each) {
    if (each.empty()) return {};
    std::set<std::string> common = each.front();
    for (const std::set<std::string>& names : each) {
        std::erase_if(common, [&names](const std::string& name) { return !names.contains(name); });
    }
    return common;
}

}  // namespace

void StatedAmounts::collect(const std::string& file, const Node& top) { _visit(file, top, top, false); }

// The flag is passed by value, so turning it on here reaches the children but not the node's
// siblings.
void StatedAmounts::_visit(const std::string& file, const Node& node, const Node& top, bool amounts_shown) {
    amounts_shown = amounts_shown || shows_amounts(node);
    // A label goes to `_label` alone, which looks up its names. The branch below would file its
    // text with no names, and each placeholder in it would then be a fault.
    if (dynamic_cast<const AmountLabel*>(&node)) {
        _label(file, node, top);
    } else if (const ClassInfo* cls = amounts_shown ? registry_.find_for(node) : nullptr) {
        for (const SettingInfo* setting : registry_.all_settings(*cls)) {
            if (!is_shown_text(*setting)) continue;
            const std::string text = setting->get(node).as_text();
            if (!text.empty()) {
                // The empty name set means that a placeholder is a fault in these texts, just as
                // digits are. A key shown at two places is filed twice, each with its own place.
                keys_.push_back({text, {file, path_in_scene(node, top), "setting \"" + setting->name + "\""}, {}});
            }
        }
    }
    if (const auto* giver = dynamic_cast<const MissionData*>(&node)) _missions(file, *giver, top);
    // Only the station's direct children count as its recipes. Two recipes with the same product
    // share one entry, and the later one's names replace the earlier one's.
    if (const auto* station = dynamic_cast<const CraftData*>(&node)) {
        for (const auto& child : station->children()) {
            if (const auto* recipe = dynamic_cast<const CraftItemData*>(child.get())) {
                const std::vector<std::string> names = recipe_amount_names(*recipe);
                recipes_[station->id][recipe->received_id] = {names.begin(), names.end()};
            }
        }
    }
    for (const auto& child : node.children()) _visit(file, *child, top, amounts_shown);
}

void StatedAmounts::_label(const std::string& file, const Node& label, const Node& top) {
    // A cast to a reference throws when the node is of another class, so callers must test for
    // AmountLabel first, as `_visit` does.
    const auto& amount_label = dynamic_cast<const AmountLabel&>(label);
    ShownKey shown{amount_label.text(), {file, path_in_scene(label, top), "setting \"text\""}, {}};
    if (shown.key.empty()) return;
    const Node* source = AmountLabel::source_for(label, amount_label.amounts);
    // The source knows only the station and the recipe, so the names are left empty for `faults`
    // to fill. Returning here keeps the label out of `keys_`. With no source at all both casts
    // give null, and the label is filed with no names.
    if (const auto* recipe = dynamic_cast<const RecipeAmounts*>(source)) {
        recipe_keys_.push_back({std::move(shown), recipe->station, recipe->recipe});
        return;
    }
    if (const auto* amounts = dynamic_cast<const AmountSource*>(source)) {
        for (std::string& name : amounts->amount_names()) shown.names.insert(std::move(name));
    }
    keys_.push_back(std::move(shown));
}

void StatedAmounts::_missions(const std::string& file, const Node& node, const Node& top) {
    const auto& giver = dynamic_cast<const MissionData&>(node);
    if (giver.id.empty()) return;
    const ContentError place{file, path_in_scene(node, top), "mission dialogue"};
    std::vector<std::set<std::string>> each;
    for (const MissionPageData* mission : missions_of(giver)) each.push_back(names_of(*mission));
    const std::string prefix = "mission_" + giver.id + "_";
    // The question and the caption show over every mission: they may state only what all give.
    for (const char* shared : {"are_you_ready", "need"}) keys_.push_back({prefix + shared, place, common_names(each)});
    // Missions count from 1 in the keys and from 0 in `each`: a giver "soltys" with two missions
    // files "mission_soltys_1_" with each[0] and "mission_soltys_2_" with each[1].
    for (size_t number = 1; number <= each.size(); ++number) {
        dialogues_.push_back({prefix + number_text(static_cast<int64_t>(number)) + "_", place, each[number - 1]});
    }
}

// Adds at most one fault for digits, listing the languages that have them, and one for each
// unknown placeholder name, however many languages use it. `tables` is left in the last language
// read.
void StatedAmounts::_report(const ShownKey& shown, Translation& tables, std::vector<ContentError>& faults) const {
    std::string number;
    std::vector<std::string> languages;
    std::set<std::string> unknown;
    for (std::string_view language : shown_languages) {
        tables.set_locale(std::string(language));
        if (!tables.has(shown.key)) continue;
        const std::string text = tables.tr(shown.key);
        if (const std::string found = first_number(text); !found.empty()) {
            // The message quotes the first language's number even where others differ: 5 in "en"
            // and 6 in "pl" read as "the number 5 (in en, pl)".
            if (number.empty()) number = found;
            languages.emplace_back(language);
        }
        for (const AmountPlaceholder& placeholder : amount_placeholders(text)) {
            if (!shown.names.contains(std::string(placeholder.name))) unknown.emplace(placeholder.name);
        }
    }
    const auto fault = [&](const std::string& what) {
        faults.push_back(
            {shown.place.file, shown.place.node_path, shown.place.message + ": key \"" + shown.key + "\" " + what});
    };
    if (!languages.empty()) {
        std::string listed;
        for (const std::string& language : languages) listed += (listed.empty() ? "" : ", ") + language;
        fault("states the number " + number + " (in " + listed +
              ") where a placeholder such as {need:ITEM} should follow the data");
    }
    for (const std::string& name : unknown) fault("states {" + name + "}, which its record does not give");
}

std::vector<ContentError> StatedAmounts::faults(const Translation& given) const {
    // Reading a language means switching the tables to it, so the work is done on a copy and the
    // caller's locale stays as it was.
    Translation tables = given;
    std::vector<ContentError> found;
    for (const ShownKey& shown : keys_) _report(shown, tables, found);
    for (const RecipeKey& label : recipe_keys_) {
        ShownKey shown = label.shown;
        // If no collected station has the recipe, the names stay empty and each placeholder in the
        // label is reported.
        if (const auto station = recipes_.find(label.station); station != recipes_.end()) {
            if (const auto recipe = station->second.find(label.recipe); recipe != station->second.end()) {
                shown.names = recipe->second;
            }
        }
        _report(shown, tables, found);
    }
    // A talk's pages, as far as any language writes them.
    for (const ShownKey& talk : dialogues_) {
        // The talk ends at the first page that no language has: with pages 1, 2 and 4 written,
        // page 4 is not read. A page written in just one language is still judged.
        for (int64_t page = 1;; ++page) {
            ShownKey shown = talk;
            shown.key += number_text(page);
            const bool written =
                std::any_of(shown_languages.begin(), shown_languages.end(), [&](std::string_view language) {
                    tables.set_locale(std::string(language));
                    return tables.has(shown.key);
                });
            if (!written) break;
            _report(shown, tables, found);
        }
    }
    return found;
}

}  // namespace orvik
