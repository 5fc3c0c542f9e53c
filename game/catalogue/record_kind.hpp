#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/node.hpp"

namespace orvik {

// A node class the catalogue can hold: found in the data scenes and looked up by its id.
template <class T>
concept CatalogueRecord = std::derived_from<T, Node> && requires(const T& record) {
    { record.id } -> std::convertible_to<const std::string&>;
};

// One kind of the catalogue's records.
template <CatalogueRecord T>
struct RecordKind {
    using Record = T;
    std::string_view setting;  // DataManager's setting that lists the kind's data scenes
};

// Calls `visit(kind)` for every kind of `kinds`, a tuple of RecordKind<T>, in its order.
template <class Kinds, class F>
void for_each_kind(const Kinds& kinds, F&& visit) {
    std::apply([&](const auto&... kind) { (visit(kind), ...); }, kinds);
}

}  // namespace orvik
