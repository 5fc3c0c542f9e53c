/*
 * Turns a press of the board's button into an opened menu. The press passes three checks in turn,
 * visibility, id and menu, and only then are the id and the pool list handed over. A hidden board
 * returns without a log line, as that is a normal state of play.
 */
#include "game/notice_board/notice_board_activator.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/notice_board/notice_board.hpp"

namespace orvik {

void NoticeBoardActivator::register_class(ClassRegistry& registry) {
    registry.add<NoticeBoardActivator>("NoticeBoardActivator", "Node2D")
        .setting("id", &NoticeBoardActivator::id)
        .setting("notice_boards_list", &NoticeBoardActivator::notice_boards_list)
        .method("_on_Button_pressed", &NoticeBoardActivator::_on_Button_pressed);
}

void NoticeBoardActivator::_on_Button_pressed() {
    if (!is_visible_in_tree()) return;
    if (id.empty()) {
        // Without an id the pages of every such board would share "_0", "_1", ... in the save.
        log::node_line(*this, "no id; the board does not open");
        return;
    }
    // Looked up at each press, so no pointer to the menu is kept between presses.
    NoticeBoard* menu = NoticeBoard::of(*this);
    if (!menu) {
        log::node_line(*this, std::string("no notice-board menu (group \"") + NoticeBoard::group + "\")");
        return;
    }
    menu->show_menu(id, notice_boards_list);
}

}  // namespace orvik
