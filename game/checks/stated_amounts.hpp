#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "engine/translation.hpp"

namespace orvik {

// Texts that state amounts the data holds. In any of the shown languages, a translation that a
// mission's dialogue, an action, a counter, a recipe station, a board or an AmountLabel shows must
// not write such an amount as digits, where a change of the data would leave it wrong: it writes a
// placeholder ("{need:drewno}", game/widgets/amount_text_rules.hpp). And every placeholder must
// name an amount its record gives.
class StatedAmounts {
public:
    explicit StatedAmounts(const ClassRegistry& registry) : registry_(registry) {}

    void collect(const std::string& file, const Node& top);
    std::vector<ContentError> faults(const Translation& tables) const;

private:
    struct ShownKey {
        std::string key;
        ContentError place;
        std::set<std::string> names;  // the placeholders its record fills
    };
    // A label whose names come from a recipe, known once every data scene has been seen.
    struct RecipeKey {
        ShownKey shown;
        std::string station;
        std::string recipe;
    };

    void _visit(const std::string& file, const Node& node, const Node& top, bool amounts_shown);
    void _missions(const std::string& file, const Node& node, const Node& top);
    void _label(const std::string& file, const Node& label, const Node& top);
    void _report(const ShownKey& shown, Translation& tables, std::vector<ContentError>& faults) const;

    const ClassRegistry& registry_;
    std::vector<ShownKey> keys_;
    std::vector<RecipeKey> recipe_keys_;
    // Per mission, its pages' key without the page number, "mission_<id>_<n>_".
    std::vector<ShownKey> dialogues_;
    // Per station id, per recipe's product, the names it gives.
    std::map<std::string, std::map<std::string, std::set<std::string>>> recipes_;
};

}  // namespace orvik
