#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"

namespace orvik {

// Progress that can never come to its end: a plant whose `speed` is not above 0 never ripens
// (its seed is spent all the same), and a work action whose `max_progress` is not above 0 never
// finishes. An action counts when it sets itself up from its own settings; one that is the top
// of its scene is a part whose length each instance gives, and is judged there.
class EndlessProgress {
public:
    void collect(const std::string& file, const Node& top);
    const std::vector<ContentError>& faults() const { return found_; }

private:
    void _visit(const std::string& file, const Node& node, const Node& top);

    std::vector<ContentError> found_;
};

}  // namespace orvik
