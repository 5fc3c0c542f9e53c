#pragma once

#include <string_view>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// The modal question before slot 2 or 3 is deleted. It reaches the slot views as its
// siblings `Slot2` and `Slot3`; slot 1 cannot be deleted.
class AreYouSureDeleteSlot : public Node2D {
public:
    using Node2D::Node2D;
    std::string_view class_name() const override { return "AreYouSureDeleteSlot"; }
    static void register_class(ClassRegistry& registry);

    int number() const { return number_; }

    // Shows the question for slot 2 or 3; any other slot is refused with a log line.
    void ask(int number);
    void _on_Slot2TrashButton_pressed() { ask(2); }
    void _on_Slot3TrashButton_pressed() { ask(3); }
    // Hides the question, then deletes the slot asked about.
    void _on_YesButton_pressed();
    void _on_NoButton_pressed() { hide(); }

private:
    int number_ = 0;
};

}  // namespace orvik
