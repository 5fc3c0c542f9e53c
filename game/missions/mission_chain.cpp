/*
 * Reads a giver's missions and a mission's items from the record tree, by walking the direct
 * children and keeping those of the wanted kind in their order. Each call builds a new list of
 * plain pointers; the parent still owns the nodes.
 */
#include "game/missions/mission_chain.hpp"

#include <memory>

#include "game/missions/mission_data.hpp"
#include "game/missions/mission_page_data.hpp"
#include "game/missions/mission_page_item_data.hpp"

namespace orvik {

namespace {

template <class T>
std::vector<T*> children_of_kind(const Node& parent) {
    std::vector<T*> found;
    for (const std::unique_ptr<Node>& child : parent.children()) {
        if (auto* record = dynamic_cast<T*>(child.get())) found.push_back(record);
    }
    return found;
}

}  // namespace

std::vector<MissionPageData*> missions_of(const MissionData& chain) { return children_of_kind<MissionPageData>(chain); }

MissionPageData* mission_of(const MissionData& chain, int64_t number) {
    const std::vector<MissionPageData*> missions = missions_of(chain);
    // Tested before the cast, which would turn a negative number into a huge index. With 3
    // missions, 1 gives index 0, 3 gives index 2, and 0 or 4 give null.
    if (number < 1 || number > static_cast<int64_t>(missions.size())) return nullptr;
    return missions[static_cast<size_t>(number - 1)];
}

std::vector<MissionPageItemData*> items_of(const MissionPageData& mission) {
    return children_of_kind<MissionPageItemData>(mission);
}

}  // namespace orvik
