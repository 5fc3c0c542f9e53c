#pragma once

#include <cstdint>

namespace orvik {

class ItemData;

// What one run of a work action costs and gives, as its designer set it.
struct WorkTerms {
    int64_t use_count = 1;                // pieces of a material taken per run; a tool wears one use instead
    int64_t received_count = 0;           // pieces received per run
    bool received_by_tool_level = false;  // received_count times the tool-upgrade level + 1
    int64_t length = 0;                   // ticks of a run: energy needs twice it and takes 1.5 times it
};

// The records a run reads and changes: the action's own two, and the game's energy and tool
// points, either of which may be missing; and the tool-upgrade level the run is done at.
struct WorkRecords {
    ItemData& used;
    ItemData& received;
    ItemData* energy = nullptr;
    ItemData* tool_points = nullptr;
    int64_t upgrade_level = 0;
};

// Whether a run may start, and if not, which of the two is short.
struct WorkAvailability {
    bool energy_enough = false;
    bool items_enough = false;
    bool available() const { return energy_enough && items_enough; }
};

// A used item with a durability maximum is a tool: a run wears one use of the piece in hand
// instead of taking pieces.
bool wears_out(const ItemData& used);

// The uses of a fresh piece of a tool: its maximum with the upgrade bonus, truncated.
int64_t full_durability(const ItemData& tool, int64_t upgrade_level);

// Readies a tool for work: a spent piece in hand is replaced by a fresh one only while the
// player owns one, and durability never stays above the maximum with the upgrade bonus.
// Materials are left as they are.
void ready_tool(ItemData& used, int64_t upgrade_level);

int64_t received_amount(const WorkTerms& terms, int64_t upgrade_level);

// The energy a run must find (twice its length) and the energy it takes: 1.5 times its length,
// rounded up, as a whole count pays it.
int64_t energy_needed(const WorkTerms& terms);
int64_t energy_taken(const WorkTerms& terms);

// Energy enough is twice the run's length (none without an energy record); items enough is a
// piece of a tool, or use_count pieces of a material.
WorkAvailability work_availability(const WorkTerms& terms, const ItemData& used, const ItemData* energy);

// The end of a finished run: the tool wears a use (its last use takes the piece, and the next
// piece starts fresh) or use_count pieces go; the energy cost is taken whole, rounding the
// remainder towards zero (100 - 1.5 * 3 leaves 95); the received amount comes in; a tool earns
// a tool point. Returns the amount received.
int64_t finish_work(const WorkTerms& terms, const WorkRecords& records);

}  // namespace orvik
