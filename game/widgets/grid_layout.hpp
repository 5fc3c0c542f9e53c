#pragma once

#include "engine/math.hpp"

namespace orvik {

class Node;

// Lays the 2-D children of `container` out in rows of `columns` (at least 1), `padding` apart,
// with the widest row centred on the container's origin and the rows centred as a block.
// Children without a position are passed over; with `visible_only`, hidden ones too, and
// those keep their place.
void lay_out_grid(Node& container, Vec2 padding, int columns, bool visible_only);

}  // namespace orvik
