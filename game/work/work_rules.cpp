/*
 * Works out what a run costs and gives, and applies that to the records it is handed, keeping no
 * state of its own. ready_tool and work_availability serve the time before a run, finish_work
 * settles it. finish_work makes no availability check itself, so the caller has to ask beforehand.
 */
#include "game/work/work_rules.hpp"

#include <cmath>

#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

namespace {

constexpr double kEnergyPerTick = 1.5;
constexpr int64_t kEnergyNeededPerTick = 2;

// A tool at durability 1 drops to 0 and loses a piece; if another is owned, that one starts full,
// otherwise the spent durability stays until ready_tool finds a piece.
void wear_one_use(ItemData& tool, int64_t upgrade_level) {
    tool.durability = count_math::difference(tool.durability, 1);
    if (tool.durability > 0) return;
    tool.remove(1);
    if (tool.count() > 0) tool.durability = full_durability(tool, upgrade_level);
}

int64_t energy_after(int64_t energy, int64_t length) {
    return count_math::from_real(static_cast<double>(energy) - kEnergyPerTick * static_cast<double>(length));
}

}  // namespace

int64_t full_durability(const ItemData& tool, int64_t upgrade_level) {
    return count_math::from_real(tool.upgraded_max_durability(upgrade_level));
}

bool wears_out(const ItemData& used) {
    // The upgrade bonus only ever raises a positive maximum, so the stored value decides.
    return used.max_durability > 0;
}

void ready_tool(ItemData& used, int64_t upgrade_level) {
    if (!wears_out(used)) return;
    const int64_t full = full_durability(used, upgrade_level);
    if (used.durability <= 0 && used.count() > 0) used.durability = full;
    if (used.durability > full) used.durability = full;
}

int64_t received_amount(const WorkTerms& terms, int64_t upgrade_level) {
    // A received_count of 3 at upgrade level 2 gives 3 * (2 + 1) = 9; level 0 gives the plain
    // count.
    if (terms.received_by_tool_level)
        return count_math::product(terms.received_count, count_math::sum(upgrade_level, 1));
    return terms.received_count;
}

int64_t energy_needed(const WorkTerms& terms) { return count_math::product(kEnergyNeededPerTick, terms.length); }

int64_t energy_taken(const WorkTerms& terms) {
    // Rounding up matches what energy_after removes: length 5 costs 7.5, so this gives 8, and 20
    // energy falls to 12.
    return count_math::from_real(std::ceil(kEnergyPerTick * static_cast<double>(terms.length)));
}

WorkAvailability work_availability(const WorkTerms& terms, const ItemData& used, const ItemData* energy) {
    // A missing energy record counts as 0, so a run of positive length is refused.
    const int64_t owned_energy = energy ? energy->count() : 0;
    return {.energy_enough = owned_energy >= energy_needed(terms),
            .items_enough = wears_out(used) ? used.count() > 0 : used.count() >= terms.use_count};
}

int64_t finish_work(const WorkTerms& terms, const WorkRecords& records) {
    const int64_t received = received_amount(terms, records.upgrade_level);
    ItemData& used = records.used;
    if (wears_out(used)) {
        wear_one_use(used, records.upgrade_level);
    } else {
        used.remove(terms.use_count);
    }
    if (ItemData* energy = records.energy) energy->set_count(energy_after(energy->count(), terms.length));
    records.received.add(received);
    // The point hangs on the item type, not on wears_out, so a durable item of another type earns
    // none.
    if (ItemData* points = records.tool_points; points && used.type == ItemData::ITEM_TYPE::tools) {
        points->add(1);
    }
    return received;
}

}  // namespace orvik
