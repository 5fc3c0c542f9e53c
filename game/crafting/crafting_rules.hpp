#pragma once

#include <cstdint>
#include <string_view>

#include "game/work/hindrance_rules.hpp"
#include "game/work/work_rules.hpp"

namespace orvik {

class CraftItemData;
class ItemData;

// The recipes of one page of a station: indices [first, end) of its recipe list.
struct CraftPage {
    int first = 0;
    int end = 0;
    int rows() const { return end - first; }
    bool operator==(const CraftPage&) const = default;
};

// Whole pages for the recipes, the last one possibly short; none without recipes. A page of
// fewer than one row is taken as one row, here and below.
int craft_page_count(int recipe_count, int rows_per_page);

// The recipes page `page` (from 0) shows; empty past the last page.
CraftPage craft_page(int page, int rows_per_page, int recipe_count);

bool has_previous_craft_page(int page);
bool has_next_craft_page(int page, int rows_per_page, int recipe_count);

// Where row `index` of a page of `rows` sits: `rows_padding` apart, the block centred on the
// container, the half-height truncated to whole units (four rows 50 apart: -75, -25, 25, 75).
int craft_row_y(int index, int rows, int rows_padding);

// A tool above level 1 works the recipe in 30 % of its length, truncated but never below 1.
// A length below 0 counts as 0: it would pay energy back instead of taking it.
int craft_length(int recipe_length, int64_t tool_level);

// What a recipe asks and gives on top of the use-item run that crafts it (the tool, the
// energy and the `received_count` products are the run's, game/work/work_rules.hpp).
struct CraftTerms {
    int64_t need_count = 1;
    bool need_no_cost = false;  // the first ingredient must be held but is not spent
    bool has_second_need = false;
    int64_t need_count_2 = 1;
    int64_t received_limit = 0;  // above 0: no craft while the player holds this many products
    int64_t bonus = 0;           // extra products per craft while a bonus charge is held
};

// The recipe's terms as its record sets them, each amount below 0 counted as 0.
CraftTerms craft_terms(const CraftItemData& recipe);

// The use-item run that crafts the recipe with a tool of `tool_level`: `tool_count` uses of the
// tool, the recipe's products, and its length by the tool's level; amounts below 0 count as 0.
WorkTerms craft_work_terms(const CraftItemData& recipe, int64_t tool_level);

// The player's stock of what a row shows.
struct CraftStock {
    int64_t need = 0;
    int64_t need_2 = 0;  // read only with a second ingredient
    int64_t received = 0;
    std::string_view need_id{};  // the ingredients, as a shortage names them
    std::string_view need_id_2{};
};

bool received_limit_reached(const CraftTerms& terms, int64_t received_held);

// The row's permission for its run: both ingredients held in their amounts (a no-cost one
// too) and the product below its limit. The run adds its own energy and tool conditions.
bool craft_allowed(const CraftTerms& terms, const CraftStock& stock);

// Whether the player holds a bonus charge; none without the record.
bool bonus_charged(const ItemData* charges);

// The records a finished craft changes after its run; `need_2` only with a second ingredient.
struct CraftRecords {
    ItemData& need;
    ItemData* need_2 = nullptr;
    ItemData& received;
    ItemData* bonus_charges = nullptr;
};

// The recipe's part of a finished craft: the first ingredient is spent unless it costs nothing,
// a recipe with a bonus adds its bonus products for one charge while one is held, and the
// second ingredient is always spent. Returns the bonus products given.
int64_t finish_craft(const CraftTerms& terms, const CraftRecords& records);

// Why a recipe row is closed to crafting: every ingredient short, else the product at its
// limit. The run's own tool and energy come on top (work_hindrance).
Hindrance craft_hindrance(const CraftTerms& terms, const CraftStock& stock);

}  // namespace orvik
