/*
 * Sets the node's visibility from test mode in `_ready`, so a later switch of the mode does not
 * change it.
 */
#include "game/widgets/show_if_test.hpp"

#include "engine/class_registry.hpp"
#include "game/state/manager.hpp"

namespace orvik {

void ShowIfTest::register_class(ClassRegistry& registry) { registry.add<ShowIfTest>("ShowIfTest", "Node2D"); }

void ShowIfTest::_ready() { set_visible(Manager::test_mode_of(*this)); }

}  // namespace orvik
