#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/node_2d.hpp"
#include "engine/scene_of.hpp"

namespace orvik {

class ClassRegistry;
class NoticeBoardPage;

// The notice-board menu, one per play screen, found by its group. An activator opens it on a
// board: one page per pool id, each keeping its own order. A modal panel. Parts, by name:
// Container (the pages, in a centred grid); the scene connects the close button to
// _on_CloseButton_pressed.
class NoticeBoard : public Node2D {
public:
    static constexpr const char* group = "notice_board_menu";
    static constexpr Vec2 page_padding{420.0, 0.0};
    static constexpr int pages_in_row = 3;

    // Joins its group itself.
    NoticeBoard();
    std::string_view class_name() const override { return "NoticeBoard"; }
    static void register_class(ClassRegistry& registry);

    // The first menu of the group in the node's tree; null when there is none.
    static NoticeBoard* of(const Node& node);

    // Designer settings.
    std::string page_scene = "scenes/components/notice_board_page.json";

    // Opens on a board: the pages of the previous opening go, and page i draws from pool i
    // under the save id board_id + "_" + i.
    void show_menu(const std::string& board_id, const std::vector<std::string>& pools);
    // A page was fulfilled: it draws a new order, and every page reads the counts afresh.
    void _page_finish(NoticeBoardPage& page);
    // Hides the menu and lets its pages go; the stored orders stay.
    void _on_CloseButton_pressed();

    // The board shown last.
    const std::string& id() const { return id_; }
    std::vector<NoticeBoardPage*> pages() const;

protected:
    void _ready() override;

private:
    std::string id_;
    SceneOf<NoticeBoardPage> page_instancer_{"scene", "NoticeBoardPage"};
    Node2D* container_ = nullptr;
};

}  // namespace orvik
