/*
 * Judges a place by its record and already counted progress alone, reading no game state itself.
 */
#include "game/places/place_gate_rules.hpp"

#include "game/places/place_data.hpp"

namespace orvik {

PlaceAccess place_access(const PlaceData* place, const PlaceProgress& progress) {
    if (!place || progress.opened_before) return {};
    // A gate that is not set counts as met. With 3 stages asked for, 2 done keep the place closed
    // and 3 open it.
    const bool built = !place->has_building_gate() || progress.stages_done >= place->open_after_stages;
    const bool helped = !place->has_giver_gate() || progress.missions_done >= place->open_after_missions;
    if (built && helped) return {};
    return {false, place->locked_text};
}

}  // namespace orvik
