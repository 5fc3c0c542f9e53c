/*
 * Asks before a save slot is deleted and passes a yes on to that slot's view. `ask` stores the
 * number and shows the node; the Yes handler reads the number back to build the view's path.
 */
#include "game/slots/are_you_sure_delete_slot.hpp"

#include <string>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/slots/save_slot.hpp"
#include "game/slots/whole_slot.hpp"

namespace orvik {

void AreYouSureDeleteSlot::register_class(ClassRegistry& registry) {
    registry.add<AreYouSureDeleteSlot>("AreYouSureDeleteSlot", "Node2D")
        .method("ask", {MethodInfo::Arg::Number},
                [](AreYouSureDeleteSlot& question, const std::vector<Variant>& args) {
                    question.ask(static_cast<int>(args.empty() ? 0 : args.front().as_int()));
                    return Variant();
                })
        .method("_on_Slot2TrashButton_pressed", &AreYouSureDeleteSlot::_on_Slot2TrashButton_pressed)
        .method("_on_Slot3TrashButton_pressed", &AreYouSureDeleteSlot::_on_Slot3TrashButton_pressed)
        .method("_on_YesButton_pressed", &AreYouSureDeleteSlot::_on_YesButton_pressed)
        .method("_on_NoButton_pressed", &AreYouSureDeleteSlot::_on_NoButton_pressed);
}

void AreYouSureDeleteSlot::ask(int number) {
    if (!slot_is_deletable(std::to_string(number))) {
        log::node_line(*this, "slot " + std::to_string(number) + " cannot be deleted");
        return;
    }
    // Stored only after the test above, so a refused call leaves the earlier number in place.
    number_ = number;
    show();
}

void AreYouSureDeleteSlot::_on_YesButton_pressed() {
    hide();
    // Tested again because number_ is 0 until a question was accepted, and Yes can also be called
    // by name.
    if (!slot_is_deletable(std::to_string(number_))) return;
    // For number_ 2 the path is "../Slot2", so the view must share this node's parent.
    const std::string slot = "../Slot" + std::to_string(number_);
    if (auto* view = get_node_as<SaveSlot>(slot)) {
        view->delete_save();
    } else {
        log::node_line(*this, "no slot view at " + slot);
    }
}

}  // namespace orvik
