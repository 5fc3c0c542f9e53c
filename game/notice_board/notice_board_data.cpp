/*
 * Registers the order pool as a kind of KestData whose id scenes can set.
 */
#include "game/notice_board/notice_board_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void NoticeBoardData::register_class(ClassRegistry& registry) {
    registry.add<NoticeBoardData>("NoticeBoardData", "KestData").setting("id", &NoticeBoardData::id);
}

}  // namespace orvik
