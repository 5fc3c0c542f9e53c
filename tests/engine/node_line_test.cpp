#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"

namespace orvik {
namespace {

// A node's line names its class and its path, so two nodes of one name in one scene are told
// apart, and a node outside any tree (a catalogue record) still says where it sits.
TEST(NodeLineTest, ClassPathColonText) {
    SceneTree tree;
    Node& farm = tree.root().make_child<Node>("Farm");
    Sprite& first_bed = farm.make_child<Node>("Bed1").make_child<Sprite>("Grzadka");
    Sprite& second_bed = farm.make_child<Node>("Bed2").make_child<Sprite>("Grzadka");
    Node records("Records");
    Label& record = records.make_child<Label>("Wood");

    struct Case {
        const Node* node;
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {&first_bed, "no plant store", "Sprite /root/Farm/Bed1/Grzadka: no plant store"},
        {&second_bed, "no plant store", "Sprite /root/Farm/Bed2/Grzadka: no plant store"},
        {&farm, "part Beds: no node at ../Gone", "Node /root/Farm: part Beds: no node at ../Gone"},
        {&record, "price_tier 7 is above the limit", "Label Records/Wood: price_tier 7 is above the limit"},
        {&tree.root(), "", "Node /root: "},
    };
    for (const Case& c : cases) {
        LogCapture log;
        log::node_line(*c.node, c.text);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.line;
    }
}

}  // namespace
}  // namespace orvik
