/*
 * Answers questions about one recipe's amounts by name. The station setting finds the CraftData
 * record in the catalogue, the recipe setting picks the entry by its product, and the name is then
 * matched against the recipe's item ids. The recipe is looked up anew on each call, and a missing
 * data manager, station or recipe gives no amount and no names.
 */
#include "game/crafting/recipe_amounts.hpp"

#include "engine/class_registry.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/crafting/craft_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/state/data_manager.hpp"
#include "game/widgets/amount_text_rules.hpp"

namespace orvik {

void RecipeAmounts::register_class(ClassRegistry& registry) {
    registry.add<RecipeAmounts>("RecipeAmounts", "Node")
        .setting("station", &RecipeAmounts::station)
        .setting("recipe", &RecipeAmounts::recipe);
}

const CraftItemData* RecipeAmounts::_recipe() const {
    DataManager* data = DataManager::of(*this);
    const CraftData* list = data ? Catalogue::of(*data).find<CraftData>(station) : nullptr;
    return list ? recipe_making(*list, recipe) : nullptr;
}

std::optional<int64_t> RecipeAmounts::shown_amount(std::string_view name) const {
    const CraftItemData* made = _recipe();
    return made ? recipe_amount(*made, name) : std::nullopt;
}

std::vector<std::string> RecipeAmounts::amount_names() const {
    const CraftItemData* made = _recipe();
    return made ? recipe_amount_names(*made) : std::vector<std::string>{};
}

// Children of other types are passed over, and the first recipe with this product wins if several
// make it.
const CraftItemData* recipe_making(const CraftData& station, std::string_view product) {
    for (const auto& child : station.children()) {
        const auto* recipe = dynamic_cast<const CraftItemData*>(child.get());
        if (recipe && recipe->received_id == product) return recipe;
    }
    return nullptr;
}

// The names are tried in order, so if both ingredients share an id, the first one's amount is
// returned.
std::optional<int64_t> recipe_amount(const CraftItemData& recipe, std::string_view name) {
    if (names_amount(name, need_amount_prefix, recipe.need_id)) return recipe.need_count;
    if (names_amount(name, need_amount_prefix, recipe.need_id_2)) return recipe.need_count_2;
    if (names_amount(name, get_amount_prefix, recipe.received_id)) return recipe.received_count;
    return std::nullopt;
}

std::vector<std::string> recipe_amount_names(const CraftItemData& recipe) {
    std::vector<std::string> names;
    for (std::string name :
         {std::string(need_amount_prefix) + recipe.need_id, std::string(need_amount_prefix) + recipe.need_id_2,
          std::string(get_amount_prefix) + recipe.received_id}) {
        // A name is kept only if recipe_amount answers it, so the list cannot offer one that the
        // lookup would refuse.
        if (recipe_amount(recipe, name)) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace orvik
