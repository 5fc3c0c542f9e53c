#pragma once

#include <string>

#include "engine/node.hpp"

namespace orvik {

class ClassRegistry;

// The common base of the catalogue's records and of the records nested inside them. It
// carries nothing; it only marks a node as designers' data.
class KestData : public Node {
public:
    explicit KestData(std::string name = "KestData") : Node(std::move(name)) {}
    std::string_view class_name() const override { return "KestData"; }

    static void register_class(ClassRegistry& registry);
};

}  // namespace orvik
