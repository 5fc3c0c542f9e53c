#pragma once

#include <string>
#include <vector>

#include "engine/class_registry.hpp"

namespace orvik {

// The designers' reference of registered classes, written from the registry itself so the page
// cannot drift from the code: a table of the classes (parent, signals, methods with the kinds of
// their arguments), then each class's own settings with their type as the scene format names it
// and their default, read from a default-constructed instance, in the form a scene writes it.
struct ClassReference {
    std::string markdown;
    std::vector<std::string> unknown;  // asked for, but not registered: left out of the markdown
};

ClassReference class_reference(const ClassRegistry& registry, const std::vector<std::string>& names);

}  // namespace orvik
