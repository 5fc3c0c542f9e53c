#pragma once

#include "engine/class_registry.hpp"
#include "engine/image_size.hpp"
#include "engine/translation.hpp"
#include "game/widgets/helper.hpp"
#include "tests/doubles/recording_os.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik::testing {

// A game world with the layout service, a screen, image sizes over its content folder and an
// English table holding the currency word, as the widgets find them in a real run.
class WidgetFixture : public GameFixture {
protected:
    WidgetFixture() : helper(tree.root().make_child<Helper>()) {
        translation.load_csv_text("keys,en,pl\nKEY_WALUTA,coins,monet\nkey_left,Left:,Zostalo:\n", "test");
        EngineServices services = tree.services();
        services.os = &os;
        services.translation = &translation;
        services.images = &images;
        tree.set_services(services);
    }

    RecordingOs os;
    Translation translation;
    ImageSizes images{temp / "content"};
    Helper& helper;
};

}  // namespace orvik::testing
