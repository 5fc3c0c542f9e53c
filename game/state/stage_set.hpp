#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/variant.hpp"

namespace orvik {

class StageData;

// Stage sequencers, each with how many of its stages must be built: where a goal ends or what
// a building's finishing moment waits for. Designers write it as an object of sequencer ids and
// stage counts, {"wioska_dom": 5, "zagroda_plot": 2}.
class StageSet {
public:
    // An entry whose count is not a whole number from 1 is left out and named in `faults`, and
    // so is a value that is no object at all.
    static StageSet read(const Variant& written, std::vector<std::string>& faults);

    bool empty() const { return needs_.empty(); }
    // Whether each sequencer has its stages built in the store; an empty set never is, so that a
    // set whose every entry was refused cannot count as done.
    bool built(const StageData& store) const;

private:
    std::vector<std::pair<std::string, int64_t>> needs_;
};

}  // namespace orvik
