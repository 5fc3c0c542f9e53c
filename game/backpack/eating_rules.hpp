#pragma once

#include <cstdint>

namespace orvik {

class ItemData;

// One tap of an eat button: the energy now and its maximum, what one piece of the food restores,
// how many the player has and how many the button asks for (1 or 10).
struct Meal {
    int64_t energy = 0;
    int64_t energy_max = 0;
    int64_t restore = 0;
    int64_t in_stock = 0;
    int64_t asked = 1;
};

// How many pieces the tap eats. Nothing while energy is at its maximum (or the maximum is 0).
// With at least `asked` in stock exactly `asked` are eaten, however few would fill the energy;
// with fewer, only as many as the energy still takes (rounded up), at most all in stock.
// A food that restores nothing is not eaten, nor one the player has none of.
int64_t pieces_eaten(const Meal& meal);

// Eats `asked` pieces of the food by that rule: the energy record gains restore × eaten (its
// own cap keeps it at the maximum) and the food loses what was eaten. Returns the pieces eaten.
int64_t eat_food(ItemData& food, ItemData& energy, int64_t asked);

}  // namespace orvik
