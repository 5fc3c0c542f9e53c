/*
 * Checks that a Markdown page with marked blocks gets a fresh class table in each block, with the
 * text around it left as it was. The expected tables come from class_reference() on the same small
 * registry, so what is tested is where the tables go and which pages are refused, not how a table
 * looks.
 */
#include "app/reference_page.hpp"

#include <gtest/gtest.h>

#include "engine/class_reference.hpp"

namespace orvik {
namespace {

class Crate : public Node {
public:
    std::string_view class_name() const override { return "Crate"; }
    int64_t slats = 6;
};

class Barrel : public Node {
public:
    std::string_view class_name() const override { return "Barrel"; }
};

class ReferencePageTest : public ::testing::Test {
protected:
    // Node is registered as well as the two classes built on it, so a page has to name all three
    // to be complete.
    ReferencePageTest() {
        Node::register_class(registry);
        registry.add<Crate>("Crate", "Node").setting("slats", &Crate::slats);
        registry.add<Barrel>("Barrel", "Node");
    }
    std::string block(const std::vector<std::string>& names) { return class_reference(registry, names).markdown; }
    ClassRegistry registry;
};

TEST_F(ReferencePageTest, RewritesEachBlockAndKeepsThePageAroundIt) {
    const std::string page =
        "# Things\n"
        "\n"
        "Crates hold *anything*.\n"
        "<!-- classes: Crate Barrel -->\n"
        "| Class | stale table |\n"
        "<!-- end classes -->\n"
        "- `slats`: how many boards.\n"
        "  <!-- classes: Node -->  \n"
        "<!-- end classes -->\n"
        "The end, without a line end.";
    // The stale row between the markers goes, while the markers themselves, the spaces around the
    // Node marker and the missing last line end all stay.
    const ReferencePage written = rewrite_reference_blocks(registry, page);
    ASSERT_EQ(written.faults, std::vector<std::string>{});
    EXPECT_EQ(written.text,
              "# Things\n"
              "\n"
              "Crates hold *anything*.\n"
              "<!-- classes: Crate Barrel -->\n"
              "\n" +
                  block({"Crate", "Barrel"}) +
                  "\n"
                  "<!-- end classes -->\n"
                  "- `slats`: how many boards.\n"
                  "  <!-- classes: Node -->  \n"
                  "\n" +
                  block({"Node"}) +
                  "\n"
                  "<!-- end classes -->\n"
                  "The end, without a line end.");
    // The count runs over both blocks: Crate and Barrel in the first, Node in the second.
    EXPECT_EQ(written.classes, 3u);
    // A page written from the registry is what the registry writes.
    EXPECT_EQ(rewrite_reference_blocks(registry, written.text).text, written.text);
}

TEST_F(ReferencePageTest, APageThatDoesNotHoldEachClassOnceIsRefused) {
    // Each page breaks one rule. The one with only Crate gives two faults, one for each class left
    // out, with Barrel before Node although Node was registered first. Line numbers count from 1
    // and point to the marker at fault, so an unclosed block is reported where it opens.
    const struct {
        const char* page;
        std::vector<std::string> faults;
    } cases[] = {
        {"<!-- classes: Crate Barrel Node Cask -->\n<!-- end classes -->\n", {"line 1: no registered class Cask"}},
        {"<!-- classes: Crate Barrel -->\n<!-- end classes -->\n<!-- classes: Node Crate -->\n<!-- end classes -->\n",
         {"line 3: Crate is already in the block of line 1"}},
        {"<!-- classes: Crate -->\n<!-- end classes -->\n",
         {"the registered class Barrel is in no block", "the registered class Node is in no block"}},
        {"<!-- classes: Crate -->\ntext\n<!-- classes: Barrel Node -->\n<!-- end classes -->\n",
         {"line 1: a block of classes without its end marker"}},
        {"<!-- classes: Crate Barrel Node -->\n", {"line 1: a block of classes without its end marker"}},
        {"<!-- classes: Crate Barrel Node -->\n<!-- end classes -->\n<!-- end classes -->\n",
         {"line 3: an end marker without a block"}},
        {"<!-- classes: -->\n<!-- end classes -->\n<!-- classes: Crate Barrel Node -->\n<!-- end classes -->\n",
         {"line 1: a block of classes that names no class"}},
    };
    for (const auto& c : cases) {
        const ReferencePage written = rewrite_reference_blocks(registry, c.page);
        EXPECT_EQ(written.faults, c.faults) << c.page;
        // A page with a fault yields no text at all, so a caller cannot get a half-rewritten page
        // from it.
        EXPECT_EQ(written.text, "") << c.page;
    }
}

}  // namespace
}  // namespace orvik
