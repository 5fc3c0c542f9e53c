#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/class_registry.hpp"

namespace orvik {

// A page whose class tables are blocks between marker lines,
//   <!-- classes: UseItem ButtonBar -->
//   ... written by class_reference() ...
//   <!-- end classes -->
// and everything else the designers' own prose. Every registered class belongs in exactly one
// block, so a class added to the code and left off the page is a fault, as is a class on the
// page that the code no longer has.
struct ReferencePage {
    std::string text;                 // the page with every block written anew
    std::vector<std::string> faults;  // "line 12: no registered class Spriet"; with any, `text` is empty
    size_t classes = 0;               // classes written into the blocks
};

ReferencePage rewrite_reference_blocks(const ClassRegistry& registry, std::string_view page);

}  // namespace orvik
