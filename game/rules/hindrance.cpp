/*
 * Finds the first thing that stands in the way of working, exchanging, crafting or trading, and
 * how many items are missing where that is a matter of count. The checks run in a fixed order and
 * stop at the first that blocks; an empty Hindrance means that none did.
 */
#include "game/rules/hindrance.hpp"

#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

namespace {

// None while `owned` covers `needed`.
Hindrance shortfall(int64_t owned, int64_t needed) {
    // Owning 3 of 5 gives 2 missing; owning exactly 5 is enough.
    if (owned >= needed) return {};
    return {.kind = HindranceKind::missing_items, .missing = count_math::difference(needed, owned)};
}

}  // namespace

Hindrance work_hindrance(const WorkTerms& terms, const ItemData& used, const ItemData* energy) {
    const WorkAvailability availability = work_availability(terms, used, energy);
    // Items are looked at before energy, so a player short of both is told about the items. For a
    // tool that wears out, remaining durability decides between no_tool and tool_worn_out, and no
    // count is given.
    if (!availability.items_enough) {
        if (!wears_out(used)) return shortfall(used.count(), terms.use_count);
        return {.kind = used.durability > 0 ? HindranceKind::no_tool : HindranceKind::tool_worn_out};
    }
    if (!availability.energy_enough) return {.kind = HindranceKind::no_energy};
    return {};
}

Hindrance exchange_hindrance(const ExchangeTerms& terms, const ExchangeRecords& records) {
    // An offer already owned reports no hindrance, whatever the player could pay.
    if (offer_state(records.received) == OfferState::owned) return {};
    if (const Hindrance first = shortfall(records.paid.count(), terms.cost_count); first.blocks()) return first;
    if (records.paid2) return shortfall(records.paid2->count(), terms.cost2_count);
    return {};
}

Hindrance craft_hindrance(const CraftTerms& terms, const CraftStock& stock) {
    if (const Hindrance first = shortfall(stock.need, terms.need_count); first.blocks()) return first;
    if (terms.has_second_need) {
        if (const Hindrance second = shortfall(stock.need_2, terms.need_count_2); second.blocks()) return second;
    }
    // Checked last: a full stock is named only when the needed items are there.
    if (received_limit_reached(terms, stock.received)) return {.kind = HindranceKind::stock_full};
    return {};
}

Hindrance counter_hindrance(CounterType type, int64_t count, int64_t price, const ItemData& item, const ItemData& money) {
    // The price is compared as it stands, not multiplied by the count.
    return type == CounterType::Buy ? shortfall(money.count(), price) : shortfall(item.count(), count);
}

}  // namespace orvik
