#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/node_path_list.hpp"
#include "engine/random.hpp"

namespace orvik {

class ClassRegistry;

// When it enters the play scene, hides all of its candidates and shows one of them at
// random, or, when `nothing_possible`, sometimes none (1 in 100 − `nothing_chance`, always
// when that is 0 or 1).
class ShowRandItem : public Node {
public:
    explicit ShowRandItem(std::string name = "ShowRandItem") : Node(std::move(name)) {}
    std::string_view class_name() const override { return "ShowRandItem"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    NodePathList items;  // read from this node when it enters
    bool nothing_possible = false;
    int64_t nothing_chance = 100;  // kept as given; limited to 0..100 when drawn

    // Tests: the draw seeds the generator with this instead of the clock.
    void set_fixed_seed(uint64_t seed) { fixed_seed_ = seed; }

protected:
    void _ready() override;

private:
    Random rng_;
    std::optional<uint64_t> fixed_seed_;
};

}  // namespace orvik
