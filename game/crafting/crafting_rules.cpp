/*
 * Holds the arithmetic and decisions of crafting: paging and row placement, a run's length and
 * amounts, whether a craft may start, and what it changes when it ends. craft_terms and
 * craft_work_terms turn a recipe record into plain values with negative amounts raised to 0, and
 * the other craft functions work on those. Only finish_craft changes any records. craft_allowed
 * and craft_hindrance test the same conditions and have to be changed together.
 */
#include "game/crafting/crafting_rules.hpp"

#include <algorithm>
#include <limits>

#include "game/crafting/craft_item_data.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

namespace {

// 30 % as a ratio of whole numbers, so that 10 gives 3 and 30 gives 9 without a real's error.
constexpr int64_t kShortNumerator = 3;
constexpr int64_t kShortDenominator = 10;

// At least one row, which also keeps the page count from dividing by zero.
int rows_of(int rows_per_page) { return std::max(rows_per_page, 1); }

int to_int(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int craft_page_count(int recipe_count, int rows_per_page) {
    if (recipe_count <= 0) return 0;
    const int64_t rows = rows_of(rows_per_page);
    // Adding rows - 1 rounds the division up: 9 recipes at 4 a page give (9 + 3) / 4 = 3 pages.
    // The sum is 64-bit so that it cannot overflow an int.
    return to_int((int64_t{recipe_count} + rows - 1) / rows);
}

CraftPage craft_page(int page, int rows_per_page, int recipe_count) {
    const int64_t rows = rows_of(rows_per_page);
    const int64_t count = std::max(recipe_count, 0);
    // Six recipes at 4 a page: page 1 gives [4, 6), and page 2 is clamped to the empty [6, 6). A
    // negative page starts at 0 and also ends at 0, so it is empty too.
    const int64_t first = std::clamp<int64_t>(int64_t{page} * rows, 0, count);
    const int64_t end = page < 0 ? 0 : std::min(first + rows, count);
    return {.first = to_int(first), .end = to_int(end)};
}

bool has_previous_craft_page(int page) { return page > 0; }

bool has_next_craft_page(int page, int rows_per_page, int recipe_count) {
    return int64_t{page} + 1 < craft_page_count(recipe_count, rows_per_page);
}

int craft_row_y(int index, int rows, int rows_padding) {
    const int64_t padding = rows_padding;
    const int64_t half_block = (int64_t{std::max(rows, 1)} - 1) * padding / 2;
    // Truncating the half-height shifts the block when it is odd: four rows 25 apart have a
    // half-height of 37 and sit at -37, -12, 13 and 38.
    return to_int(int64_t{index} * padding - half_block);
}

int craft_length(int recipe_length, int64_t tool_level) {
    const int64_t length = std::max(recipe_length, 0);
    if (tool_level <= 1) return to_int(length);
    // Multiplying before dividing keeps the precision: 10 gives 30 / 10 = 3. A length of 3 gives 9
    // / 10 = 0 and is raised to 1, as is a length of 0.
    return to_int(std::max<int64_t>(length * kShortNumerator / kShortDenominator, 1));
}

CraftTerms craft_terms(const CraftItemData& recipe) {
    return {.need_count = std::max<int64_t>(recipe.need_count, 0),
            .need_no_cost = recipe.need_no_cost,
            .has_second_need = !recipe.need_id_2.empty(),
            .need_count_2 = std::max<int64_t>(recipe.need_count_2, 0),
            .received_limit = recipe.received_limit,
            .bonus = std::max<int64_t>(recipe.bonus, 0)};
}

WorkTerms craft_work_terms(const CraftItemData& recipe, int64_t tool_level) {
    return {.use_count = std::max<int64_t>(recipe.tool_count, 0),
            .received_count = std::max<int64_t>(recipe.received_count, 0),
            .length = craft_length(recipe.max_progress, tool_level)};
}

bool received_limit_reached(const CraftTerms& terms, int64_t received_held) {
    return terms.received_limit > 0 && received_held >= terms.received_limit;
}

bool craft_allowed(const CraftTerms& terms, const CraftStock& stock) {
    if (stock.need < terms.need_count) return false;
    if (terms.has_second_need && stock.need_2 < terms.need_count_2) return false;
    return !received_limit_reached(terms, stock.received);
}

bool bonus_charged(const ItemData* charges) { return charges && charges->count() >= 1; }

// The caller makes sure the stock suffices, since the amounts are removed here without a check.
// The bonus is all or nothing: a held charge gives the full amount and costs exactly one, and a
// recipe without a bonus leaves the charges alone.
int64_t finish_craft(const CraftTerms& terms, const CraftRecords& records) {
    if (!terms.need_no_cost) records.need.remove(terms.need_count);
    int64_t bonus_given = 0;
    if (terms.bonus > 0 && bonus_charged(records.bonus_charges)) {
        records.received.add(terms.bonus);
        records.bonus_charges->remove(1);
        bonus_given = terms.bonus;
    }
    if (terms.has_second_need && records.need_2) records.need_2->remove(terms.need_count_2);
    return bonus_given;
}

Hindrance craft_hindrance(const CraftTerms& terms, const CraftStock& stock) {
    const Need first{.item_id = stock.need_id, .owned = stock.need, .needed = terms.need_count};
    const Need second{.item_id = stock.need_id_2, .owned = stock.need_2, .needed = terms.need_count_2};
    // Shortages come before the limit, so a row that is short and also full reports the shortage.
    // The second need is passed on only if the recipe has one.
    if (Hindrance short_of =
            terms.has_second_need ? shortfalls_hindrance({first, second}) : shortfalls_hindrance({first});
        short_of.blocks())
        return short_of;
    if (received_limit_reached(terms, stock.received)) return {.kind = HindranceKind::stock_full};
    return {};
}

}  // namespace orvik
