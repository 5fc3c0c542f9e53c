#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/node_ref.hpp"
#include "game/places/place_gate_rules.hpp"

namespace orvik {

class CanvasItem;
class Label;
class Node;
class Node2D;
class PlaceData;

// Whether the place `scene` is open to the player of the tree `asker` is in, by the place's
// record and what the slot has done. A gated place found open is kept in the slot's temp data
// (type "Places", id "opened"), so that it stays open whatever happens after.
PlaceAccess place_access_of(const Node& asker, std::string_view scene);
// The same for a place record already fetched; null is a scene without a record, open.
PlaceAccess place_access_of(const Node& asker, const PlaceData* place);

// How a way into a place shows that the place is closed, the same on the map and in the play
// scenes: what leads there turns grey, a lock stands at `lock_at` and the reason as `reason` lays
// it out (both under `holder`). The lock is made the first time the place is found closed; an open
// place's way is left as it is.
class PlaceLock {
public:
    // Where the reason stands and how wide and big its lines are: a map card is narrower than a
    // waypoint's caption.
    struct ReasonLayout {
        Vec2 at;
        double wrap_width = 150.0;
        int font_size = 18;
    };

    PlaceLock(Node& holder, Vec2 lock_at, ReasonLayout reason, std::vector<CanvasItem*> dimmed);

    // Asks the gate again and shows the answer; true when the place is open.
    bool update(std::string_view scene);
    bool open() const { return open_; }

    static constexpr const char* part_name = "Lock";

private:
    void _show_closed(std::string_view reason);
    void _show_open();

    NodeRef<Node> holder_;
    // The record of the scene last asked about, fetched once per scene.
    std::string scene_;
    NodeRef<PlaceData> place_;
    Vec2 lock_at_;
    ReasonLayout reason_layout_;
    std::vector<NodeRef<CanvasItem>> dimmed_;
    NodeRef<Node2D> lock_;
    NodeRef<Label> reason_;
    bool open_ = true;
};

}  // namespace orvik
