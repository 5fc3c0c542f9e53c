#pragma once

#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/record_kind.hpp"
#include "game/crafting/craft_data.hpp"
#include "game/missions/mission_data.hpp"
#include "game/notice_board/notice_board_data.hpp"
#include "game/places/place_data.hpp"
#include "game/shop/purchase_data.hpp"

namespace orvik {

// Every kind of the catalogue's records, in the order of DataManager's settings. The
// catalogue itself knows none of them; a new kind is one more line here.
inline constexpr std::tuple record_kinds{
    RecordKind<EconomyItemData>{"economys_data_path"},
    RecordKind<CraftData>{"crafts_data_path"},
    RecordKind<DropItemManager>{"drops_data_path"},
    RecordKind<MissionData>{"missions_data_path"},
    RecordKind<NoticeBoardData>{"notice_board_data_path"},
    RecordKind<PurchaseData>{"purchases_data_path"},
    RecordKind<PlaceData>{"places_data_path"},
};

// Calls `visit(kind)` for every record kind, in the table's order; `visit` takes a RecordKind<T>.
template <class F>
void for_each_record_kind(F&& visit) {
    for_each_kind(record_kinds, std::forward<F>(visit));
}

}  // namespace orvik
