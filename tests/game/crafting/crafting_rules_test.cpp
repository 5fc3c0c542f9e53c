/*
 * Checks the crafting arithmetic on plain values and records, with no scene, menu or frames. A
 * recipe record is first turned into CraftTerms and WorkTerms; the terms together with the stock
 * held decide whether a craft is allowed, and the same terms drive finish_craft, which changes the
 * item records it is given. The page, row and length rules stand apart and take bare numbers. Most
 * tests walk a table of cases and name the current one in a trace, so a failure points at its row.
 */
#include "game/crafting/crafting_rules.hpp"

#include <gtest/gtest.h>
#include <vector>

#include "game/crafting/craft_item_data.hpp"
#include "game/state/item_data.hpp"

namespace orvik {
namespace {

TEST(CraftingRules, PagesSplitTheRecipesAndTheArrowsLeadOnlyToPagesThatExist) {
    struct Case {
        int recipes, rows_per_page, page;
        // A range of recipe indices whose end is left out: {4, 8} shows recipes 4 to 7, and equal
        // ends show nothing.
        CraftPage shown;
        bool previous, next;
        int pages;
    };
    // Nine recipes at four a page need 3 pages, the last holding one. Page 5 would start at 20, so
    // both ends are held to 9. With no recipes there are 0 pages, and page 0 leads nowhere.
    const Case cases[] = {
        {9, 4, 0, {0, 4}, false, true, 3},  {9, 4, 1, {4, 8}, true, true, 3},
        {9, 4, 2, {8, 9}, true, false, 3},  {8, 4, 1, {4, 8}, true, false, 2},  // 1 + 1 is not below 8 / 4
        {0, 4, 0, {0, 0}, false, false, 0}, {3, 0, 2, {2, 3}, true, false, 3},  // a page of no rows is a page of one
        {9, 4, 5, {9, 9}, true, false, 3},                                      // past the last page: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.recipes << " recipes, " << c.rows_per_page << " a page, page " << c.page);
        EXPECT_EQ(craft_page(c.page, c.rows_per_page, c.recipes), c.shown);
        // Takes the page number alone, so a page past the end still leads back.
        EXPECT_EQ(has_previous_craft_page(c.page), c.previous);
        EXPECT_EQ(has_next_craft_page(c.page, c.rows_per_page, c.recipes), c.next);
        EXPECT_EQ(craft_page_count(c.recipes, c.rows_per_page), c.pages);
    }
}

TEST(CraftingRules, RowsAreCentredOnTheContainerWithTheHalfHeightTruncated) {
    struct Case {
        int rows, padding;
        std::vector<int> ys;
    };
    // The first row sits half the total height above the middle. Two rows 25 apart give 25 / 2 =
    // 12, so they stand at -12 and 13, still 25 apart but half a unit off centre.
    const Case cases[] = {
        {4, 50, {-75, -25, 25, 75}},
        {1, 50, {0}},
        {2, 25, {-12, 13}},
        {3, 152, {-152, 0, 152}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows " << c.padding << " apart");
        std::vector<int> ys;
        for (int k = 0; k < c.rows; ++k) ys.push_back(craft_row_y(k, c.rows, c.padding));
        EXPECT_EQ(ys, c.ys);
    }
}

TEST(CraftingRules, AToolAboveLevelOneShortensTheCraftToThirtyPercentButNeverBelowOne) {
    struct Case {
        int recipe_length;
        int64_t tool_level;
        int length;
    };
    // Level 3 shortens no further than level 2 does. Five ticks give 15 / 10 = 1, and two give 0,
    // which is raised to 1. That floor belongs to the shortened length only: a length of 0 stays 0
    // at level 1 but becomes 1 at level 2.
    const Case cases[] = {
        {10, 1, 10}, {10, 2, 3}, {5, 2, 1},  {2, 2, 1},
        {0, 1, 0},   {0, 2, 1},  {30, 3, 9},  // exact in whole numbers, where 30 × 0.3 as a real may fall short of 9
        {10, 0, 10}, {-4, 1, 0},              // a negative length would pay energy back
        {-4, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "length " << c.recipe_length << ", level " << c.tool_level);
        EXPECT_EQ(craft_length(c.recipe_length, c.tool_level), c.length);
    }
}

TEST(CraftingRules, ARecipesTermsAndItsRunComeFromItsRecordWithNegativeAmountsAsNone) {
    struct Case {
        const char* name;
        // Changes only what the case is about; the lambdas capture nothing, which lets them be
        // stored as plain function pointers.
        void (*edit)(CraftItemData&);
        int64_t tool_level;
        CraftTerms terms;
        WorkTerms run;
    };
    const Case cases[] = {
        {"as written",
         [](CraftItemData&) {},
         1,
         {.need_count = 3,
          .need_no_cost = false,
          .has_second_need = false,
          .need_count_2 = 1,
          .received_limit = 50,
          .bonus = 1},
         {.use_count = 1, .received_count = 2, .received_by_tool_level = false, .length = 10}},
        {"a second ingredient, spared first and a better tool",
         [](CraftItemData& r) {
             // Naming a second ingredient is what turns has_second_need on. Its amount is read
             // either way, as the first case shows with 1.
             r.need_id_2 = "gwozdz";
             r.need_no_cost = true;
         },
         2,
         {.need_count = 3,
          .need_no_cost = true,
          .has_second_need = true,
          .need_count_2 = 1,
          .received_limit = 50,
          .bonus = 1},
         {.use_count = 1, .received_count = 2, .received_by_tool_level = false, .length = 3}},
        {"amounts below 0",
         [](CraftItemData& r) {
             r.need_count = -3;
             r.need_count_2 = -1;
             r.bonus = -2;
             // tool_count becomes the run's use_count, so a negative one must end as 0 or a craft
             // would mend the tool.
             r.tool_count = -1;
             r.received_count = -2;
         },
         1,
         {.need_count = 0,
          .need_no_cost = false,
          .has_second_need = false,
          .need_count_2 = 0,
          .received_limit = 50,
          .bonus = 0},
         {.use_count = 0, .received_count = 0, .received_by_tool_level = false, .length = 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CraftItemData recipe;
        recipe.tool_id = "siekiera";
        recipe.max_progress = 10;
        recipe.need_id = "drewno";
        recipe.need_count = 3;
        recipe.received_id = "wood_board";
        recipe.received_count = 2;
        recipe.received_limit = 50;
        recipe.bonus = 1;
        // Runs after the common values are set, so that a case's own values replace them.
        c.edit(recipe);
        // The expected values are compared field by field, so a failure names the field that
        // differs.
        const CraftTerms terms = craft_terms(recipe);
        EXPECT_EQ(terms.need_count, c.terms.need_count);
        EXPECT_EQ(terms.need_no_cost, c.terms.need_no_cost);
        EXPECT_EQ(terms.has_second_need, c.terms.has_second_need);
        EXPECT_EQ(terms.need_count_2, c.terms.need_count_2);
        EXPECT_EQ(terms.received_limit, c.terms.received_limit);
        EXPECT_EQ(terms.bonus, c.terms.bonus);
        const WorkTerms run = craft_work_terms(recipe, c.tool_level);
        EXPECT_EQ(run.use_count, c.run.use_count);
        EXPECT_EQ(run.received_count, c.run.received_count);
        EXPECT_EQ(run.received_by_tool_level, c.run.received_by_tool_level);
        EXPECT_EQ(run.length, c.run.length);
    }
}

TEST(CraftingRules, ACraftIsAllowedWithBothIngredientsHeldAndTheProductBelowItsLimit) {
    struct Case {
        const char* name;
        CraftTerms terms;
        CraftStock stock;
        bool allowed;
    };
    // Fields left out keep their defaults. For received_limit that means no limit, as the case
    // with 1000 held shows.
    const CraftTerms one{.need_count = 2};
    const CraftTerms two{.need_count = 2, .has_second_need = true, .need_count_2 = 4};
    const CraftTerms limited{.need_count = 1, .received_limit = 5};
    const CraftTerms no_cost{.need_count = 3, .need_no_cost = true};
    const Case cases[] = {
        {"first held", one, {.need = 2}, true},
        {"first short", one, {.need = 1}, false},
        {"second ignored without a second ingredient", one, {.need = 2, .need_2 = 0}, true},
        {"both held", two, {.need = 2, .need_2 = 4}, true},
        {"second short", two, {.need = 2, .need_2 = 3}, false},
        {"below the limit", limited, {.need = 1, .received = 4}, true},
        {"at the limit", limited, {.need = 1, .received = 5}, false},
        {"no limit", one, {.need = 2, .received = 1000}, true},
        {"a no-cost ingredient is still needed", no_cost, {.need = 2}, false},
        {"a no-cost ingredient held", no_cost, {.need = 3}, true},
    };
    // The stock is compared with the limit before anything is added, so 4 of 5 is allowed and 5 of
    // 5 is not. A no-cost ingredient is checked like the others: 2 held of 3 needed is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(craft_allowed(c.terms, c.stock), c.allowed);
    }
}

TEST(CraftingRules, AFinishedCraftSpendsTheIngredientsAndGivesTheBonusForACharge) {
    struct Case {
        const char* name;
        CraftTerms terms;
        int64_t charges;
        // What each record holds afterwards, starting from 10 of both ingredients and none of the
        // product.
        int64_t need_after, need_2_after, received_after, charges_after;
    };
    const Case cases[] = {
        {"spends the first", {.need_count = 2}, 0, 8, 10, 0, 0},
        {"a no-cost first stays", {.need_count = 2, .need_no_cost = true}, 0, 10, 10, 0, 0},
        {"the second is always spent",
         {.need_count = 2, .need_no_cost = true, .has_second_need = true, .need_count_2 = 4},
         0,
         10,
         6,
         0,
         0},
        {"a bonus for a charge", {.need_count = 1, .bonus = 2}, 3, 9, 10, 2, 2},
        {"no bonus without a charge", {.need_count = 1, .bonus = 2}, 0, 9, 10, 0, 0},
        {"no bonus, no charge spent", {.need_count = 1}, 3, 9, 10, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case because finish_craft changes the records themselves.
        ItemData need, need_2, received, charges;
        need.set_count(10);
        need_2.set_count(10);
        charges.set_count(c.charges);
        // The second ingredient's record is passed even where the terms have none, and it must
        // then stay at 10.
        const int64_t bonus =
            finish_craft(c.terms, {.need = need, .need_2 = &need_2, .received = received, .bonus_charges = &charges});
        EXPECT_EQ(need.count(), c.need_after);
        EXPECT_EQ(need_2.count(), c.need_2_after);
        EXPECT_EQ(received.count(), c.received_after);
        // Only the bonus reaches the product here, so the return value equals its whole count. The
        // recipe's own received_count travels in WorkTerms and is not added by this call.
        EXPECT_EQ(bonus, c.received_after);
        EXPECT_EQ(charges.count(), c.charges_after);
    }
    // Both pointers may be left out. Without a charge record no charge can be spent, so the bonus
    // of 2 is not given.
    ItemData need, received;
    EXPECT_EQ(finish_craft({.bonus = 2}, {.need = need, .received = received}), 0);  // no charge record
}

}  // namespace
}  // namespace orvik
