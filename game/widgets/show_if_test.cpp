#include "game/widgets/show_if_test.hpp"

#include "game/state/manager.hpp"

namespace orvik {

void ShowIfTest::_ready() { set_visible(Manager::test_mode_of(*this)); }

}  // namespace orvik
