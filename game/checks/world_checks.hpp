#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "engine/translation.hpp"
#include "game/checks/duplicate_records.hpp"
#include "game/checks/economy_loops.hpp"
#include "game/checks/endless_progress.hpp"
#include "game/checks/layout_check.hpp"
#include "game/checks/place_gates.hpp"
#include "game/checks/scene_reach.hpp"
#include "game/checks/shown_texts.hpp"
#include "game/checks/stated_amounts.hpp"
#include "game/checks/unknown_items.hpp"
#include "game/checks/world_conversions.hpp"

namespace orvik {

// The designers' checks that need the whole world at once: items needed and never given, tools
// and coins a player who has spent them all cannot win back, texts on screen missing a language or
// stating as digits an amount the data holds, play scenes the player cannot reach, places whose
// gates name nothing, records whose lookup key is written twice, items given under an id no record
// has, growth and work that never end, trades that make coins or items from nothing, and, when
// asked, screens whose texts and buttons meet or run off. Each built scene is shown to `collect`
// once (the content check's visitor); `faults` answers when all have been seen.
class WorldChecks {
public:
    // `catalogue`: the catalogue's record kinds (catalogue_keys(record_kinds)).
    WorldChecks(const ClassRegistry& registry, std::vector<CatalogueKeys> catalogue)
        : texts_(registry), amounts_(registry), duplicates_(std::move(catalogue)) {}

    // Also look at the screens, texts measured by `sizer` (the front end's fonts).
    void check_layout(TextSizer& sizer) { layout_.emplace(sizer); }

    void collect(const std::string& file, const Node& top);
    // Every fault, the layout's among them.
    std::vector<ContentError> faults(const Translation& tables) const;
    std::vector<ContentError> layout_faults() const;

private:
    WorldConversions conversions_;
    EconomyLoops economy_;
    ShownTexts texts_;
    StatedAmounts amounts_;
    SceneReach scenes_;
    PlaceGates places_;
    DuplicateRecords duplicates_;
    UnknownItems unknown_items_;
    EndlessProgress endless_;
    std::optional<LayoutCheck> layout_;
};

}  // namespace orvik
