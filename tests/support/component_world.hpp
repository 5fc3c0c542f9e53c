#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base_button.hpp"
#include "engine/canvas_item.hpp"
#include "engine/image_size.hpp"
#include "engine/scene_loader.hpp"
#include "engine/translation.hpp"
#include "game/analytics/analytics.hpp"
#include "game/widgets/helper.hpp"
#include "tests/doubles/recording_game_analytics.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/sound_log.hpp"

namespace orvik::testing {

// A game world for the play components: the real component scenes of the game's content, the
// layout and analytics services, image sizes, a translation table and a sound log. Fixtures add
// the item records their components read.
class ComponentWorld : public GameWorld {
public:
    ComponentWorld()
        : images(ORVIK_SOURCE_DIR "/content"),
          helper(tree.root().make_child<Helper>()),
          analytics(tree.root().add_child(make_analytics(calls))) {
        EngineServices services = tree.services();
        services.translation = &translation;
        services.images = &images;
        services.audio = &sounds;
        tree.set_services(services);
    }

    // A component scene of the game, not yet in the tree, so that a test can set it up first.
    template <class T>
    std::unique_ptr<T> instance(const std::string& file) {
        std::vector<ContentError> errors;
        std::unique_ptr<Node> node = content.instantiate(file, &errors);
        for (const ContentError& error : errors) ADD_FAILURE() << error.to_text();
        if (!dynamic_cast<T*>(node.get())) throw std::runtime_error(file + " does not build the expected class");
        return std::unique_ptr<T>(static_cast<T*>(node.release()));
    }

    template <class T = CanvasItem>
    static T& part(const Node& owner, const std::string& path) {
        T* node = owner.get_node_as<T>(path);
        if (!node) throw std::runtime_error("no part " + path);
        return *node;
    }

    // A player's next tap comes a moment after the last one: steps the tree until a button that
    // came up under the finger no longer swallows presses (its `press_guard`).
    void wait_out_press_guard(const BaseButton& button) {
        const double until = tree.time() + button.press_guard;
        while (tree.time() < until) tree.step(1.0 / 60.0);
    }

    // Design-event ids sent to the analytics client, in order.
    std::vector<std::string> design_events() const {
        std::vector<std::string> ids;
        for (const RecordedCall& call : *calls) {
            if (call.kind == "design") ids.push_back(call.data.get("eventId").as_text());
        }
        return ids;
    }

    SceneLoader content{registry, ORVIK_SOURCE_DIR "/content"};
    ImageSizes images;
    Translation translation;
    SoundLog sounds;
    std::shared_ptr<RecordedCalls> calls = std::make_shared<RecordedCalls>();
    Helper& helper;
    Analytics& analytics;

private:
    static std::unique_ptr<Analytics> make_analytics(const std::shared_ptr<RecordedCalls>& calls) {
        auto service = std::make_unique<Analytics>();
        service->set_clients(std::make_unique<RecordingGameAnalytics>(calls), nullptr);
        return service;
    }
};

}  // namespace orvik::testing
