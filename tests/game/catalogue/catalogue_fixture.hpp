#pragma once

#include "engine/class_registry.hpp"
#include "game/catalogue/catalogue_classes.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik::testing {

// A game world whose scene files may name the catalogue classes, whether or not the game's
// registration already includes them.
inline void ensure_catalogue_classes(ClassRegistry& registry) {
    if (!registry.find("KestData")) register_catalogue_classes(registry);
}

class CatalogueFixture : public GameFixture {
protected:
    CatalogueFixture() { ensure_catalogue_classes(registry); }
};

}  // namespace orvik::testing
