/*
 * Runs the checks of the whole world side by side: each scene is shown to every check in turn, and
 * their faults are joined into one list. The conversions are shared, a scene's own going to the
 * economy check as it is collected and the full list to the searches for unsourced items and dead
 * ends. The layout check sees only the scenes collected after it was asked for.
 */
#include "game/checks/world_checks.hpp"

#include <set>

#include "game/checks/dead_ends.hpp"
#include "game/checks/item_sources.hpp"

namespace orvik {

void WorldChecks::collect(const std::string& file, const Node& top) {
    // The inner call returns a view into a vector that the next scene may move, so it has to be
    // used at once.
    economy_.collect(file, top, conversions_.collect(file, top));
    texts_.collect(file, top);
    amounts_.collect(file, top);
    scenes_.collect(file, top);
    places_.collect(file, top);
    duplicates_.collect(file, top);
    unknown_items_.collect(file, top);
    endless_.collect(file, top);
    if (layout_) layout_->collect(file, top);
}

std::vector<ContentError> WorldChecks::faults(const Translation& tables) const {
    const std::vector<Conversion> conversions = conversions_.conversions();
    std::vector<ContentError> found = unsourced_items(conversions);
    for (ContentError& fault : dead_ends(conversions, conversions_.wearing())) found.push_back(std::move(fault));
    for (ContentError& fault : texts_.untranslated(tables)) found.push_back(std::move(fault));
    for (ContentError& fault : amounts_.faults(tables)) found.push_back(std::move(fault));
    for (ContentError& fault : scenes_.faults()) found.push_back(std::move(fault));
    std::set<std::string> play_scenes;
    for (const auto& [name, file] : scenes_.play_scenes()) play_scenes.insert(name);
    for (ContentError& fault : places_.faults(play_scenes)) found.push_back(std::move(fault));
    for (ContentError& fault : duplicates_.faults()) found.push_back(std::move(fault));
    for (ContentError& fault : unknown_items_.faults()) found.push_back(std::move(fault));
    // These are copied, not moved; the two calls must return the same stored list, or the
    // iterators would not match.
    found.insert(found.end(), endless_.faults().begin(), endless_.faults().end());
    for (ContentError& fault : economy_.faults()) found.push_back(std::move(fault));
    for (ContentError& fault : layout_faults()) found.push_back(std::move(fault));
    return found;
}

std::vector<ContentError> WorldChecks::layout_faults() const {
    return layout_ ? layout_->faults() : std::vector<ContentError>{};
}

}  // namespace orvik
