/*
 * Tests the rating prompt of the save-slot screen: pressing a star sets the rating, and the rate
 * button closes the prompt and opens the store page from four stars up. The tests read the rating
 * both from the counter and from the star textures, and the outcome from the addresses the
 * recording system was asked to open.
 */
#include "game/slots/how_like_game.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/texture_button.hpp"
#include "tests/game/slots/slots_fixture.hpp"

namespace orvik {
namespace {

using testing::SlotsFixture;

class RatingPrompt : public SlotsFixture {
protected:
    // With "rate_first_show" already set the prompt does not open by itself, so each showing comes
    // from a press of RateGame.
    RatingPrompt() { write_file("options.save", "{\"rate_first_show\":true}\n"); }

    HowLikeGame& prompt() const { return part<HowLikeGame>("HowLikeGame"); }
    // Stars shown full, as "*" and "-" from Star1 to Star5.
    std::string stars() const {
        // A texture that is neither the full nor the empty star becomes "?", so a wrong picture
        // fails the comparison instead of passing for an empty star.
        std::string shown;
        for (int k = 1; k <= HowLikeGame::star_count; ++k) {
            const std::string& texture = part<TextureButton>("HowLikeGame/Star" + std::to_string(k)).texture_normal();
            shown += texture == prompt().star_texture ? '*' : texture == prompt().empty_star_texture ? '-' : '?';
        }
        return shown;
    }
};

TEST_F(RatingPrompt, FourOrFiveStarsOpenTheStorePageFewerOnlyClose) {
    struct Case {
        int stars;
        std::string shown;
        bool opens;
    };
    const std::vector<Case> cases = {
        {0, "-----", false}, {1, "*----", false}, {3, "***--", false}, {4, "****-", true}, {5, "*****", true}};
    for (const Case& c : cases) {
        open_screen();
        press("RateGame");
        ASSERT_TRUE(prompt().visible());
        if (c.stars > 0) press("HowLikeGame/Star" + std::to_string(c.stars));
        EXPECT_EQ(stars(), c.shown);
        EXPECT_EQ(prompt().counter(), c.stars);
        // The opened addresses pile up over the cases, so each case compares with the number
        // before its own press.
        const size_t opened = os.opened_urls().size();
        press("HowLikeGame/RateButton");
        EXPECT_FALSE(prompt().visible()) << c.stars;
        ASSERT_EQ(os.opened_urls().size(), opened + (c.opens ? 1 : 0)) << c.stars;
        if (c.opens) {
            EXPECT_EQ(os.opened_urls().back(), prompt().store_page_url);
        }
    }
    EXPECT_EQ(os.opened_urls().front().rfind("https://", 0), 0u);
}

TEST_F(RatingPrompt, TheRateButtonShowsThePromptAgainWithTheStarsAsTheyWere) {
    open_screen();
    press("RateGame");
    press("HowLikeGame/Star5");
    // A lower star takes back a higher one: five, then two, leaves "**---", and two is too few to
    // open the page.
    press("HowLikeGame/Star2");
    press("HowLikeGame/RateButton");
    EXPECT_TRUE(os.opened_urls().empty());
    press("RateGame");
    EXPECT_TRUE(prompt().visible());
    EXPECT_EQ(prompt().counter(), 2);
    EXPECT_EQ(stars(), "**---");
}

}  // namespace
}  // namespace orvik
