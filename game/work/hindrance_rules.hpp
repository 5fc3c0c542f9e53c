#pragma once

#include <cstdint>

#include "game/work/work_rules.hpp"

namespace orvik {

class ItemData;

// Why a button of work or trade cannot be used, as the player is told it.
enum class HindranceKind {
    none,
    no_energy,
    no_tool,        // the tool was never owned
    tool_worn_out,  // the last piece wore out in the player's hands
    missing_items,  // `missing` more pieces of the used or paid item (or of money)
    stock_full,     // the product is at the recipe's limit
};

struct Hindrance {
    HindranceKind kind = HindranceKind::none;
    int64_t missing = 0;  // pieces still needed, for missing_items only

    bool blocks() const { return kind != HindranceKind::none; }
    bool operator==(const Hindrance&) const = default;
};

// Why a run of work cannot start. The used item comes first: energy comes back by waiting,
// while a tool or material has to be got, so that is what the player must hear about.
// A tool with no piece left and no use on the last one wore out; one whose stored uses are
// still there was never owned.
Hindrance work_hindrance(const WorkTerms& terms, const ItemData& used, const ItemData* energy);

// None while `owned` covers `needed`, else the pieces missing.
Hindrance shortfall_hindrance(int64_t owned, int64_t needed);

}  // namespace orvik
