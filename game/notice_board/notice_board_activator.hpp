#pragma once

#include <string>
#include <vector>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// A notice board in a play scene: its button opens the screen's notice-board menu on this
// board, one page per pool id. Parts, by name: Button (connected to _on_Button_pressed in the
// activator's scene).
class NoticeBoardActivator : public Node2D {
public:
    NoticeBoardActivator() : Node2D("NoticeBoardActivator") {}
    std::string_view class_name() const override { return "NoticeBoardActivator"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    // The board's id: the stem of its pages' save ids, so boards with one id share their orders.
    std::string id;
    // One NoticeBoardData id per page, in page order.
    std::vector<std::string> notice_boards_list;

    // A board that game logic has hidden opens nothing; a screen without the menu, or a board
    // without an id, is logged.
    void _on_Button_pressed();
};

}  // namespace orvik
