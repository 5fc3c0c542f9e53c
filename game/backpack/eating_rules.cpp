/*
 * Turns a tap on an eat button into a number of pieces and moves them from the food record into
 * energy: pieces_eaten is arithmetic on a Meal alone, while eat_food fills that Meal from the two
 * records and applies the answer.
 */
#include "game/backpack/eating_rules.hpp"

#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

int64_t pieces_eaten(const Meal& meal) {
    // Without a maximum there is nothing to fill, even below zero.
    if (meal.energy_max <= 0) return 0;
    const int64_t need = count_math::difference(meal.energy_max, meal.energy);
    if (need <= 0 || meal.restore <= 0 || meal.in_stock <= 0 || meal.asked <= 0) return 0;
    if (meal.in_stock >= meal.asked) return meal.asked;
    // Rounds up: a need of 25 at 10 per piece gives 2 + 1 = 3, so 4 in stock leaves one over and 2
    // in stock are both eaten.
    const int64_t needed = need / meal.restore + (need % meal.restore != 0 ? 1 : 0);
    return needed <= meal.in_stock ? needed : meal.in_stock;
}

int64_t eat_food(ItemData& food, ItemData& energy, int64_t asked) {
    const int64_t eaten = pieces_eaten({.energy = energy.count(),
                                        .energy_max = energy.max_count,
                                        .restore = food.energy_restore,
                                        .in_stock = food.count(),
                                        .asked = asked});
    if (eaten == 0) return 0;
    energy.add(count_math::product(food.energy_restore, eaten));
    food.remove(eaten);
    return eaten;
}

}  // namespace orvik
