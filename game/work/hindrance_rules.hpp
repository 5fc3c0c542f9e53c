#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "game/work/work_rules.hpp"

namespace orvik {

class ItemData;

// Why a button of work or trade cannot be used, as the player is told it.
enum class HindranceKind {
    none,
    no_energy,
    no_tool,        // the tool was never owned
    tool_worn_out,  // the last piece wore out in the player's hands
    missing_items,  // pieces of the used or paid items (or of money), each in `shortfalls`
    stock_full,     // the product is at the recipe's limit
};

// One item the player holds too few of: its id (empty where the action does not say which;
// it names the item record's id, which lives as long as the game) and the pieces still needed.
struct Shortfall {
    std::string_view item_id;
    int64_t missing = 0;
    bool operator==(const Shortfall&) const = default;
};

// An action asks for one or two items: a material or a price, or the two costs of an exchange
// or the two ingredients of a recipe.
inline constexpr size_t kMaxShortfalls = 2;

// Held by value with no heap, since every action works its hindrance out on every frame.
struct Hindrance {
    HindranceKind kind = HindranceKind::none;
    std::array<Shortfall, kMaxShortfalls> shortfall_slots{};  // missing_items: the first shortfall_count
    size_t shortfall_count = 0;
    int64_t energy_needed = 0;  // no_energy: what a run needs in all

    bool blocks() const { return kind != HindranceKind::none; }
    // missing_items: every item short, in the action's order.
    std::span<const Shortfall> shortfalls() const { return {shortfall_slots.data(), shortfall_count}; }
    // Makes the hindrance missing_items; a shortfall beyond kMaxShortfalls is not kept.
    void add_shortfall(Shortfall shortfall);
    bool operator==(const Hindrance&) const = default;
};

// Why a run of work cannot start. The used item comes first: energy comes back by waiting,
// while a tool or material has to be got, so that is what the player must hear about.
// A tool with no piece left and no use on the last one wore out; one whose stored uses are
// still there was never owned.
Hindrance work_hindrance(const WorkTerms& terms, const ItemData& used, const ItemData* energy);

// None while `owned` covers `needed`, else the pieces missing of the item `item_id`.
Hindrance shortfall_hindrance(int64_t owned, int64_t needed, std::string_view item_id = {});

// What an action asks of one item: the pieces held and the pieces needed.
struct Need {
    std::string_view item_id;
    int64_t owned = 0;
    int64_t needed = 0;
};
// Need of a record and the pieces asked of it.
Need need_of(const ItemData& item, int64_t needed);
// Every item short of its need, in the order given; none while all are covered.
Hindrance shortfalls_hindrance(std::initializer_list<Need> needs);
// The shortfalls an action asking for `asked` can name, each item short of all it asks: every
// item alone (one line), and all of them together (one under another).
std::vector<Hindrance> widest_shortfalls(std::span<const Shortfall> asked);

}  // namespace orvik
