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

std::optional<int64_t> RecipeAmounts::shown_amount(std::string_view name) const {
    DataManager* data = DataManager::of(*this);
    const CraftData* list = data ? Catalogue::of(*data).find<CraftData>(station) : nullptr;
    const CraftItemData* made = list ? recipe_making(*list, recipe) : nullptr;
    return made ? recipe_amount(*made, name) : std::nullopt;
}

const CraftItemData* recipe_making(const CraftData& station, std::string_view product) {
    for (const auto& child : station.children()) {
        const auto* recipe = dynamic_cast<const CraftItemData*>(child.get());
        if (recipe && recipe->received_id == product) return recipe;
    }
    return nullptr;
}

std::optional<int64_t> recipe_amount(const CraftItemData& recipe, std::string_view name) {
    if (names_amount(name, need_amount_prefix, recipe.need_id)) return recipe.need_count;
    if (names_amount(name, need_amount_prefix, recipe.need_id_2)) return recipe.need_count_2;
    if (names_amount(name, get_amount_prefix, recipe.received_id)) return recipe.received_count;
    return std::nullopt;
}

}  // namespace orvik
