#pragma once

namespace orvik {

class ClassRegistry;

// The catalogue classes that scene files may name: the two empty bases, the ordered entry the
// records' lists are made of, the economy records and manager, and the drop tables. Each
// feature registers its own record kinds; the list of kinds is game/record_kinds.hpp.
void register_catalogue_classes(ClassRegistry& registry);

}  // namespace orvik
