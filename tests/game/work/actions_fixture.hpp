#pragma once

#include <gtest/gtest.h>

#include "engine/base_button.hpp"
#include "tests/support/component_world.hpp"

namespace orvik::testing {

// A game world for the action components, with the item records the actions rely on
// (auto-click at level 0, switch on, full energy) and a small translation table, with the
// reasons a button cannot be used.
class ActionsFixture : public ::testing::Test, public ComponentWorld {
protected:
    ActionsFixture()
        : energy(add_item("akcja", 100, 100)),
          tool_points(add_item("punkty_narzedzi", 0)),
          upgrade(add_item("ulepszenie_narzedzi", 0)),
          autoklik(add_item("autoklik", 0, 5)),
          autoklik_switch(add_item("autoklik_wlacz_wylacz", 1)) {
        translation.load_csv_text(
            "keys,en,pl\nUI_CHOP,Chop,Rąb\nWHY_NEEDS_ENERGY,Needs {n} energy,Potrzeba {n} energii\n"
            "WHY_NO_TOOL,No tool,Brak narzędzia\nWHY_TOOL_WORN_OUT,Tool worn out,Narzędzie zużyte\n"
            "WHY_MISSING,Missing:,Brakuje:\nITEM_KAMIEN,Stone,Kamień\nITEM_DREWNO,Wood,Drewno\n",
            "test");
    }

    // A tap on the press area's centre, as a player makes it.
    void tap(const BaseButton& button) {
        const Vec2 at = button.global_position();
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
    }

    ItemData& energy;
    ItemData& tool_points;
    ItemData& upgrade;
    ItemData& autoklik;
    ItemData& autoklik_switch;
};

}  // namespace orvik::testing
