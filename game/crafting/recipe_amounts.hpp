#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "game/widgets/amount_source.hpp"

namespace orvik {

class ClassRegistry;
class CraftData;
class CraftItemData;

// A recipe's amounts for the texts that speak of it (AmountLabel): "need:<ingredient>" and
// "get:<product>" of the recipe of station `station` that makes `recipe`, read from the catalogue.
class RecipeAmounts : public Node, public AmountSource {
public:
    explicit RecipeAmounts(std::string name = "RecipeAmounts") : Node(std::move(name)) {}
    std::string_view class_name() const override { return "RecipeAmounts"; }
    static void register_class(ClassRegistry& registry);

    std::string station;  // a CraftData id
    std::string recipe;   // the received_id of one of its recipes

    std::optional<int64_t> shown_amount(std::string_view name) const override;
    std::vector<std::string> amount_names() const override;

private:
    const CraftItemData* _recipe() const;
};

// The recipe of `station` that makes `product`; null when it has none.
const CraftItemData* recipe_making(const CraftData& station, std::string_view product);

// What a recipe answers for a placeholder's name; none for a name it does not give.
std::optional<int64_t> recipe_amount(const CraftItemData& recipe, std::string_view name);
std::vector<std::string> recipe_amount_names(const CraftItemData& recipe);

}  // namespace orvik
