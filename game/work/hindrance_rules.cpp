#include "game/work/hindrance_rules.hpp"

#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

Hindrance shortfall_hindrance(int64_t owned, int64_t needed) {
    if (owned >= needed) return {};
    return {.kind = HindranceKind::missing_items, .missing = count_math::difference(needed, owned)};
}

Hindrance work_hindrance(const WorkTerms& terms, const ItemData& used, const ItemData* energy) {
    const WorkAvailability availability = work_availability(terms, used, energy);
    if (!availability.items_enough) {
        if (!wears_out(used)) return shortfall_hindrance(used.count(), terms.use_count);
        return {.kind = used.durability > 0 ? HindranceKind::no_tool : HindranceKind::tool_worn_out};
    }
    if (!availability.energy_enough) return {.kind = HindranceKind::no_energy};
    return {};
}

}  // namespace orvik
