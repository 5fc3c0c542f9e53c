/*
 * Checks how an Etap3D reveals its parts and how Etap3DHandle nodes drive it. The model lists its
 * ground, its frame and then the panes in one table; _on_finish() reveals the next entry and
 * raises current(), while show_stage() reveals one entry by index. A handle finds its model by
 * path, and its make_visible() leads to one such step. ModelWorld builds the scene and keeps
 * pointers to the parts, so that the tests compare visibility in table order.
 */
#include "game/construction/etap_3d.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/node_3d.hpp"
#include "game/construction/etap_3d_handle.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// A house model with a ground, a frame and two panes, and a few handles pointing at it.
struct ModelWorld : testing::GameWorld {
    explicit ModelWorld(const std::string& ground = "Grunt") {
        auto scene = std::make_unique<Node2D>("Plac");
        model = &scene->make_child<Etap3D>();
        model->set_name("Dom");
        model->ground = ground;
        model->frame = "Szkielet";
        model->glass_container = "Szyby";
        parts.push_back(&model->make_child<Node3D>("Grunt"));
        parts.push_back(&model->make_child<Node3D>("Szkielet"));
        auto& panes = model->make_child<Node3D>("Szyby");
        parts.push_back(&panes.make_child<Node3D>("Szyba1"));
        parts.push_back(&panes.make_child<Node3D>("Szyba2"));
        // One handle for each outcome of the lookup: the model, no path, a path to nothing, and a
        // node that is no Etap3D. Their index in the list is also the number in their name, which
        // the log lines quote.
        for (const char* path : {"../Dom", "", "../Brak", "../Dom/Grunt"}) {
            auto& handle = scene->make_child<Etap3DHandle>();
            handle.set_name("Uchwyt" + std::to_string(handles.size()));
            handle.etap3d_handle = path;
            handles.push_back(&handle);
        }
        tree.root().add_child(std::move(scene));
    }

    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (const Node3D* part : parts) out.push_back(part->visible());
        return out;
    }

    Etap3D* model = nullptr;
    std::vector<Node3D*> parts;
    std::vector<Etap3DHandle*> handles;
};

using Shown = std::vector<bool>;

TEST(StagedModelTest, RevealsGroundFrameThenPanesOneAtATime) {
    ModelWorld world;
    EXPECT_EQ(world.model->table().size(), 4u);
    EXPECT_EQ(world.shown(), (Shown{false, false, false, false}));
    world.model->_on_finish();
    EXPECT_EQ(world.shown(), (Shown{true, false, false, false}));
    world.model->_on_finish();
    world.model->_on_finish();
    EXPECT_EQ(world.shown(), (Shown{true, true, true, false}));
    // Calls four to six: the fourth reveals the last pane, the other two find nothing left to
    // reveal, yet current() still counts them.
    for (int i = 0; i < 3; ++i) world.model->_on_finish();
    EXPECT_EQ(world.shown(), (Shown{true, true, true, true}));
    EXPECT_EQ(world.model->current(), 6);

    world.model->hide_all_stage();
    EXPECT_EQ(world.shown(), (Shown{false, false, false, false}));
    // The table has indices 0 to 3, so 3 reveals the second pane alone, and 4 and -1 change
    // nothing.
    for (int64_t index : {int64_t{3}, int64_t{4}, int64_t{-1}}) world.model->show_stage(index);
    EXPECT_EQ(world.shown(), (Shown{false, false, false, true}));

    // A model without a ground starts with its frame.
    ModelWorld bare("");
    bare.model->_on_finish();
    EXPECT_EQ(bare.shown(), (Shown{true, true, false, false}));  // the unlisted ground is left as the scene has it
}

TEST(StagedModelTest, AHandleRevealsOnceAndOnlyThroughAModel) {
    ModelWorld world;
    for (Etap3DHandle* handle : world.handles) {
        EXPECT_FALSE(handle->visible());
        handle->make_visible();
        handle->make_visible();
    }
    // Eight calls came in, two for each handle, but just the first on Uchwyt0 moved the model, so
    // only the ground shows.
    EXPECT_EQ(world.model->current(), 1);
    EXPECT_EQ(world.shown(), (Shown{true, false, false, false}));
    EXPECT_TRUE(world.handles[0]->visible());
    for (size_t i = 1; i < world.handles.size(); ++i) EXPECT_FALSE(world.handles[i]->visible()) << i;
    EXPECT_TRUE(world.log.contains("Etap3DHandle /root/Plac/Uchwyt2: etap3d_handle: no node at ../Brak"));
    EXPECT_TRUE(world.log.contains("Etap3DHandle /root/Plac/Uchwyt3: etap3d_handle: ../Dom/Grunt is not an Etap3D"));
}

}  // namespace
}  // namespace orvik
