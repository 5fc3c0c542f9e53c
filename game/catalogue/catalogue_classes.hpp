#pragma once

namespace orvik {

class ClassRegistry;

// The catalogue classes that scene files may name: the two empty bases, the record kinds of
// the data scenes with their nested records, the economy manager and the drop tables; and
// DataManager, whose settings name each kind's data scenes.
void register_catalogue_classes(ClassRegistry& registry);

}  // namespace orvik
