#pragma once

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/fishing/manager_lowienia.hpp"
#include "tests/support/component_world.hpp"

namespace orvik::testing {

// The game's fishing spot from its content scene, with the five fish items and the four
// power-ups in the player's stock. Each test shapes the fish before the spot enters the tree.
struct FishingWorld : ComponentWorld {
    static constexpr double frame = 1.0 / 60.0;
    static constexpr std::array<const char*, 5> fish_names = {"Ploc", "Okon", "Karp", "Szczupak", "Diabel"};
    static constexpr std::array<const char*, 5> fish_items = {"ryba_ploc", "ryba_okon", "ryba_karp", "ryba_szczupak",
                                                              "ryba_diabel"};

    FishingWorld() {
        for (const char* id : fish_items) fish_records.push_back(&add_item(id, 0));
        for (int k = 1; k <= 4; ++k) power_ups.push_back(&add_item("power_" + std::to_string(k), 1));
    }

    // The spot placed at the centre of the screen after `shape` set it up; one frame runs.
    ManagerLowienia& place(const std::function<void(ManagerLowienia&)>& shape = {}) {
        std::unique_ptr<ManagerLowienia> built = instance<ManagerLowienia>("scenes/components/fishing_spot.json");
        if (shape) shape(*built);
        ManagerLowienia& placed = tree.root().add_child(std::move(built));
        spot = &placed;
        tree.step(frame);
        return placed;
    }

    // Every fish keeps still and counts down from `countdown`, so only the test moves it.
    static void still_fish(ManagerLowienia& manager, double countdown = 5.0) {
        for (const char* name : fish_names) {
            LowienieRyb& f = *manager.get_node_as<LowienieRyb>(name);
            f.min_szybkosc = f.max_szybkosc = 0.0;
            f.min_czas_lapania = f.max_czas_lapania = countdown;
        }
    }

    LowienieRyb& fish(size_t index) const { return *spot->get_node_as<LowienieRyb>(fish_names[index]); }
    Sprite& picture(size_t index) const { return *fish(index).picture(); }
    template <class T = CanvasItem>
    T& part(const std::string& path) const {
        return ComponentWorld::part<T>(*spot, path);
    }
    std::string countdown_text() const { return part<Label>("Label").text(); }
    std::string status_text() const { return part<Label>("Label2").text(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) tree.step(frame);
    }
    void pointer(InputEvent::Type type, Vec2 at, int finger = 0) { tree.input({type, at, finger}); }
    void tap(const Node2D& button) {
        pointer(InputEvent::Type::PointerDown, button.global_position());
        pointer(InputEvent::Type::PointerUp, button.global_position());
    }

    std::vector<ItemData*> fish_records;
    std::vector<ItemData*> power_ups;
    ManagerLowienia* spot = nullptr;
};

class FishingFixture : public ::testing::Test, public FishingWorld {};

}  // namespace orvik::testing
