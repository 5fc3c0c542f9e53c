/*
 * Builds the pages of a board when it opens and releases them when it closes. Each page gets a
 * save id and a pool, and its finish signal leads back to _page_finish, which draws the next
 * order. The pages are children of the container, so without that part the menu shows but stays
 * empty.
 */
#include "game/notice_board/notice_board.hpp"

#include "engine/class_registry.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "game/notice_board/notice_board_page.hpp"
#include "game/widgets/helper.hpp"
#include "game/widgets/tile_grid_menu.hpp"

namespace orvik {

NoticeBoard::NoticeBoard() : Node2D("NoticeBoard") { add_to_group(group); }

void NoticeBoard::register_class(ClassRegistry& registry) {
    registry.add<NoticeBoard>("NoticeBoard", "Node2D")
        .setting("page_scene", SettingType::Kind::Scene, &NoticeBoard::page_scene)
        .method("_on_CloseButton_pressed", &NoticeBoard::_on_CloseButton_pressed);
}

NoticeBoard* NoticeBoard::of(const Node& node) {
    SceneTree* tree = node.tree();
    return tree ? dynamic_cast<NoticeBoard*>(tree->first_in_group(group)) : nullptr;
}

void NoticeBoard::_ready() { container_ = find_part<Node2D>(*this, "Container"); }

void NoticeBoard::show_menu(const std::string& board_id, const std::vector<std::string>& pools) {
    id_ = board_id;
    show();
    if (!container_) return;
    release_children(*container_);
    for (size_t i = 0; i < pools.size(); ++i) {
        std::unique_ptr<NoticeBoardPage> built = page_instancer_.instantiate(*this, page_scene);
        // Every page comes from the same scene, so after one failure the rest are not tried; pages
        // already built stay and are still arranged.
        if (!built) break;
        NoticeBoardPage* page = &container_->add_child(std::move(built));
        page->set_name("Page" + std::to_string(i));  // scripts reach a page by its place
        // The index keeps the pages' orders apart: board "market" with two pools uses "market_0"
        // and "market_1", so reordering the pools changes which stored order each one meets.
        page->init(board_id + "_" + std::to_string(i), pools[i]);
        page->finish.connect(*this, [this, page] { _page_finish(*page); });
    }
    if (Helper* helper = Helper::of(*this)) helper->arrange_items(*container_, page_padding, pages_in_row);
}

std::vector<NoticeBoardPage*> NoticeBoard::pages() const {
    std::vector<NoticeBoardPage*> found;
    if (!container_) return found;
    for (const auto& child : container_->children()) {
        if (auto* page = dynamic_cast<NoticeBoardPage*>(child.get())) found.push_back(page);
    }
    return found;
}

void NoticeBoard::_page_finish(NoticeBoardPage& page) {
    page.rand_new();
    // Pages can ask for the same item, so what one page took may leave another short.
    for (NoticeBoardPage* shown : pages()) shown->update_view();
}

void NoticeBoard::_on_CloseButton_pressed() {
    hide();
    if (container_) release_children(*container_);
}

}  // namespace orvik
