#include "game/slots/are_you_sure_delete_slot.hpp"

#include <string>

#include "engine/log.hpp"
#include "game/slots/save_slot.hpp"

namespace orvik {

namespace {
bool deletable(int number) { return number == 2 || number == 3; }
}  // namespace

void AreYouSureDeleteSlot::ask(int number) {
    if (!deletable(number)) {
        log::line("AreYouSureDeleteSlot: slot " + std::to_string(number) + " cannot be deleted");
        return;
    }
    number_ = number;
    show();
}

void AreYouSureDeleteSlot::_on_YesButton_pressed() {
    hide();
    if (!deletable(number_)) return;
    const std::string slot = "../Slot" + std::to_string(number_);
    if (auto* view = get_node_as<SaveSlot>(slot)) {
        view->delete_save();
    } else {
        log::line("AreYouSureDeleteSlot: no slot view at " + slot);
    }
}

}  // namespace orvik
