#pragma once

#include <string>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// A card that explains something once per slot: `offer` shows it the first time only, and the
// slot's temp data keeps that it was seen. A tap on its `Panel` (the card's press area,
// connected to _on_Panel_pressed in its scene) closes it.
class OneTimeHint : public Node2D {
public:
    static constexpr const char* temp_type = "hint";

    OneTimeHint();
    std::string_view class_name() const override { return "OneTimeHint"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string hint_id;  // the temp-data id that marks it seen

    // Shows the card unless this slot has seen it; without a DataManager or an id it is shown
    // every time, with a line that says why.
    void offer();
    void _on_Panel_pressed() { hide(); }
};

}  // namespace orvik
