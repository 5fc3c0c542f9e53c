#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/node.hpp"
#include "game/catalogue/craft_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/mission_data.hpp"
#include "game/catalogue/notice_board_data.hpp"
#include "game/catalogue/place_data.hpp"
#include "game/catalogue/purchase_data.hpp"

namespace orvik {

// A node class the catalogue can hold: found in the data scenes and looked up by its id.
template <class T>
concept CatalogueRecord = std::derived_from<T, Node> && requires(const T& record) {
    { record.id } -> std::convertible_to<const std::string&>;
};

// One kind of the catalogue's records.
template <CatalogueRecord T>
struct RecordKind {
    using Record = T;
    std::string_view setting;  // DataManager's setting that lists the kind's data scenes
};

// Every record kind, in the order the kinds load. A new kind is one more line.
inline constexpr std::tuple record_kinds{
    RecordKind<EconomyItemData>{"economys_data_path"},
    RecordKind<CraftData>{"crafts_data_path"},
    RecordKind<DropItemManager>{"drops_data_path"},
    RecordKind<MissionData>{"missions_data_path"},
    RecordKind<NoticeBoardData>{"notice_board_data_path"},
    RecordKind<PurchaseData>{"purchases_data_path"},
    RecordKind<PlaceData>{"places_data_path"},
};

// Calls `visit(kind)` for every record kind, in load order; `visit` takes a RecordKind<T>.
template <class F>
void for_each_record_kind(F&& visit) {
    std::apply([&](const auto&... kind) { (visit(kind), ...); }, record_kinds);
}

}  // namespace orvik
