#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/label.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;
class ItemDataContainer;

// The player's energy as "n / max" and, while it is below the maximum and regenerating, the
// wait for the next point on a second line: "<refill_text> mm:ss". A record without a
// maximum shows the count alone.
class EnergyLabel : public Label {
public:
    explicit EnergyLabel(std::string name = "EnergyLabel") : Label(std::move(name)) {}
    std::string_view class_name() const override { return "EnergyLabel"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string refill_text = "UI_ENERGY_NEXT_POINT";  // translation key

    // The wait as the player reads it: whole seconds, rounded up so that "00:00" never shows
    // while a point is still to come; none when no point is coming.
    static std::optional<int64_t> shown_wait(int64_t count, int64_t max_count, std::optional<double> seconds_left);

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    NodeRef<ItemData> energy_;
    NodeRef<ItemDataContainer> store_;  // whose timed effects bring the next point
    // The count, the maximum, the wait in whole seconds (-1: none), the locale and refill_text.
    LastShown<int64_t, int64_t, int64_t, std::string, std::string> shown_;
};

}  // namespace orvik
