#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/random.hpp"

namespace orvik {

// When it enters the play scene, hides all of its candidates and shows one of them at
// random, or, when `nothing_possible`, sometimes none (1 in 100 − `nothing_chance`, always
// when that is 0 or 1).
class ShowRandItem : public Node {
public:
    explicit ShowRandItem(std::string name = "ShowRandItem") : Node(std::move(name)) {}
    std::string_view class_name() const override { return "ShowRandItem"; }

    // Node paths, resolved from this node when it enters.
    const std::vector<std::string>& items() const { return items_; }
    void set_items(std::vector<std::string> paths) { items_ = std::move(paths); }
    bool nothing_possible() const { return nothing_possible_; }
    void set_nothing_possible(bool possible) { nothing_possible_ = possible; }
    int64_t nothing_chance() const { return nothing_chance_; }
    // Kept as given; limited to 0..100 when drawn.
    void set_nothing_chance(int64_t chance) { nothing_chance_ = chance; }

    // Tests: the draw seeds the generator with this instead of the clock.
    void set_fixed_seed(uint64_t seed) { fixed_seed_ = seed; }

protected:
    void _ready() override;

private:
    std::vector<std::string> items_;
    bool nothing_possible_ = false;
    int64_t nothing_chance_ = 100;

    Random rng_;
    std::optional<uint64_t> fixed_seed_;
};

}  // namespace orvik
