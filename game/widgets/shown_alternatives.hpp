#pragma once

#include <vector>

#include "engine/node.hpp"

namespace orvik {

// A node that shows some of its parts by its own state, told to the layout check, which
// otherwise shows every hidden part at once.
class ShownAlternatives {
public:
    virtual ~ShownAlternatives() = default;

    // Sets of its parts of which at most one set is on screen at any time (a bed's dig, plant and
    // harvest parts; a building's stages). A missing part is left out.
    virtual std::vector<std::vector<const Node*>> shown_alternatives() const { return {}; }
    // Parts that its settings never show (an offer's second cost, when it has none).
    virtual std::vector<const Node*> never_shown() const { return {}; }
};

}  // namespace orvik
