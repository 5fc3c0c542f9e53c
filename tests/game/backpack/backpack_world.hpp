#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/base_button.hpp"
#include "game/backpack/backpack.hpp"
#include "game/backpack/backpack_item.hpp"
#include "game/backpack/use_food_menu.hpp"
#include "tests/support/component_world.hpp"

namespace orvik::testing {

// A backpack of the game's component scene in a game world, with energy at 95 of 100 and the
// tool-upgrade level at 0. Tests add the records its pages list.
class BackpackWorld : public ComponentWorld {
public:
    BackpackWorld() : energy(add_item("akcja", 95, 100)), upgrade(add_item("ulepszenie_narzedzi", 0)) {
        EngineServices services = tree.services();
        services.loader = &content;  // the backpack makes its slots from the game's slot scene
        tree.set_services(services);
    }

    ItemData& add_record(const std::string& id, ItemData::ITEM_TYPE type, int64_t count) {
        ItemData& record = add_item(id, count);
        record.type = type;
        record.texture = "images/items/" + id + ".png";
        return record;
    }
    ItemData& add_tool(const std::string& id, int64_t durability, int64_t max_durability) {
        ItemData& tool = add_record(id, ItemData::ITEM_TYPE::tools, 1);
        tool.durability = durability;
        tool.max_durability = max_durability;
        return tool;
    }
    ItemData& add_food(const std::string& id, int64_t count, int64_t energy_restore) {
        ItemData& food = add_record(id, ItemData::ITEM_TYPE::foods, count);
        food.energy_restore = energy_restore;
        return food;
    }

    // The backpack at the centre of the screen, set up by `configure` before it enters.
    Backpack& place_backpack(const std::function<void(Backpack&)>& configure = {}) {
        auto backpack = instance<Backpack>("scenes/components/backpack.json");
        if (configure) configure(*backpack);
        Backpack& placed = tree.root().add_child(std::move(backpack));
        log.clear();  // the analytics service's word about its missing keys
        return placed;
    }

    // A tap on the press area's centre, as a player makes it, and the frame after it.
    void tap(const BaseButton& button) {
        const Vec2 at = button.global_position();
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
        tree.step(1.0 / 60.0);
    }
    void tap_part(const Node& owner, const std::string& path) { tap(part<BaseButton>(owner, path)); }

    static std::vector<std::string> slot_ids(const Backpack& backpack) {
        std::vector<std::string> ids;
        for (const BackpackItem* slot : backpack.slots()) ids.push_back(slot->item_data()->id());
        return ids;
    }

    ItemData& energy;
    ItemData& upgrade;
};

}  // namespace orvik::testing
