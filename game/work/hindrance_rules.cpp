/*
 * Works out, from what an action asks and what is held, the single reason its button is blocked,
 * or none. Shortfalls of one or several items are built through shortfalls_hindrance, while
 * work_hindrance turns the verdict of work_availability into a kind. Nothing is kept between
 * calls, and ids travel as views, so their strings must outlive the result.
 */
#include "game/work/hindrance_rules.hpp"

#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

Hindrance shortfall_hindrance(int64_t owned, int64_t needed, std::string_view item_id) {
    return shortfalls_hindrance({{.item_id = item_id, .owned = owned, .needed = needed}});
}

Need need_of(const ItemData& item, int64_t needed) {
    return {.item_id = item.id(), .owned = item.count(), .needed = needed};
}

void Hindrance::add_shortfall(Shortfall shortfall) {
    kind = HindranceKind::missing_items;
    if (shortfall_count < kMaxShortfalls) shortfall_slots[shortfall_count++] = shortfall;
}

Hindrance shortfalls_hindrance(std::initializer_list<Need> needs) {
    Hindrance hindrance;
    for (const Need& need : needs) {
        // Holding 3 of 8 records 5 missing; holding exactly 8 records nothing.
        if (need.owned < need.needed)
            hindrance.add_shortfall(
                {.item_id = need.item_id, .missing = count_math::difference(need.needed, need.owned)});
    }
    return hindrance;
}

std::vector<Hindrance> widest_shortfalls(std::span<const Shortfall> asked) {
    std::vector<Hindrance> widest;
    Hindrance together;
    for (const Shortfall& item : asked) {
        Hindrance alone;
        alone.add_shortfall(item);
        widest.push_back(alone);
        together.add_shortfall(item);
    }
    // With one item the combined entry would repeat the single one; two items give three entries.
    if (asked.size() > 1) widest.push_back(together);
    return widest;
}

Hindrance work_hindrance(const WorkTerms& terms, const ItemData& used, const ItemData* energy) {
    const WorkAvailability availability = work_availability(terms, used, energy);
    if (!availability.items_enough) {
        // A material is reported by its missing pieces, a tool only by its state.
        if (!wears_out(used)) return shortfall_hindrance(used.count(), terms.use_count, used.id());
        return {.kind = used.durability > 0 ? HindranceKind::no_tool : HindranceKind::tool_worn_out};
    }
    if (!availability.energy_enough) return {.kind = HindranceKind::no_energy, .energy_needed = energy_needed(terms)};
    return {};
}

}  // namespace orvik
