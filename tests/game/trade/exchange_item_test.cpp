/*
 * Drives exchange offers, which take one or two costs and give an item, energy or a one-piece
 * item, through display, payment, stage completion and opening or closing. The fixture places an
 * offer built from the component scene after a test has adjusted its settings, runs a frame and
 * counts the offer's completion signals. Trading tests call the button handler directly, while the
 * opening and closing tests send pointer input at screen points. Counts, sounds and the log are
 * shared by the cases of a test, so loops restore what they compare.
 */
#include "game/trade/exchange_item.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/texture_button.hpp"
#include "game/work/need_color.hpp"
#include "game/work/stage_completion.hpp"
#include "tests/game/work/actions_fixture.hpp"

namespace orvik {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A construction stage that runs `on_complete` each time an action completes it.
class RewardingStage : public Node2D, public CompletableStage {
public:
    // The node's name becomes part of the offer's path in log lines, as in
    // /root/Stage/ExchangeItem.
    RewardingStage() : Node2D("Stage") {}
    void budowanie_ukonczone() override {
        ++completed;
        // The hook is optional, and calling an empty std::function would throw.
        if (on_complete) on_complete();
    }
    int completed = 0;
    std::function<void()> on_complete;
};

// An exchange offer from the game's component scene, at (200, 100): by default ten pieces of
// wood for four coins. Stone is there for a second cost and a key as a one-piece item.
class ExchangeItemTest : public testing::ActionsFixture {
protected:
    ExchangeItemTest()
        : wood(add_item("drewno", 10)),
          stone(add_item("kamien", 5)),
          coins(add_item("coin", 0)),
          key(add_item("klucz", 0)) {
        // The spaces inside these values matter: the offer joins prefix, number and suffix as they
        // are, so "Gives " + 30 + " coins" reads correctly. The key's long name is there to
        // overflow the button's column.
        translation.load_csv_text(
            "keys,en\nKEY_KUPIONE,Bought\nUNIT_PCS, pcs\nGIVES,Gives \nCOINS_AFTER, coins\nITEM_KLUCZ,Big old iron "
            "key\n",
            "trade");
        wood.texture = "images/items/drewno.png";
        stone.texture = "images/items/kamien.png";
        coins.texture = "images/items/coin.png";
        // Sets the key up as the one-piece item.
        key.durability = 1;
    }

    // Placed under `parent` (the root when none) after `configure` set it up; one frame runs.
    ExchangeItem& place(const std::function<void(ExchangeItem&)>& configure = {}, Node* parent = nullptr) {
        auto node = instance<ExchangeItem>("scenes/components/exchange_item.json");
        node->buy_id = "coin";
        node->sell_id = "drewno";
        node->cost_count = 10;
        node->received_count = 4;
        node->use_sound = "sounds/pick.ogg";
        node->fb_event = "wood_for_coins";
        // Away from the origin, so a tap test would notice if an offset from the offer were
        // mistaken for a screen position.
        node->set_position({200, 100});
        // Runs before the offer enters the tree, so that the settings are in place when it sets
        // itself up.
        if (configure) configure(*node);
        ExchangeItem& offer = (parent ? *parent : tree.root()).add_child(std::move(node));
        // Connected before the first frame. The counter belongs to the fixture and adds up the
        // signals of each offer placed, so a test that loops must zero it to count per case.
        offer.ukonczone.connect([this] { ++completions; });
        step_seconds(kFrame);
        return offer;
    }
    void press(ExchangeItem& offer) {
        // Skips hit testing, so it reaches the handler whatever the button's place on the screen.
        offer._on_BuyButton_pressed();
        step_seconds(kFrame);
    }
    // A press and release at a point of the screen, as a finger makes it.
    void tap_at(Vec2 at) {
        // Both events arrive before the frame runs, so the offer sees a complete tap within one
        // step.
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
        step_seconds(kFrame);
    }
    static const Label& label(const ExchangeItem& offer, const std::string& path) {
        // Paths are relative to "Kontener". The activator is outside it and has to be fetched with
        // part().
        return part<Label>(offer, "Kontener/" + path);
    }

    ItemData& wood;
    ItemData& stone;
    ItemData& coins;
    ItemData& key;
    int completions = 0;
};

TEST_F(ExchangeItemTest, ARegularExchangeShowsWhatItGivesPaysGivesAndReportsOnce) {
    // The price that CENA_2 selects. With a price type set, the amount is cost times price, and
    // the received_count of 4 from place() plays no part.
    wood.cena_sprzedaz_2 = 3;
    struct Case {
        const char* name;
        bool by_tool_level;
        int64_t upgrade_level;
        const char* shown;
        int64_t received;
    };
    // Ten pieces at 3 coins make 30. Upgrade level 1 multiplies by 1 + 1 and gives 60, but just
    // when the offer asks for it: the last case has the same level and stays at 30.
    const Case cases[] = {
        {"price 2 for ten pieces", false, 0, "Gives 30 coins", 30},
        {"the same at upgrade level 1, by tool level", true, 1, "Gives 60 coins", 60},
        {"upgrade level 1 without the setting", false, 1, "Gives 30 coins", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        upgrade.set_count(c.upgrade_level);
        wood.set_count(10);
        coins.set_count(0);
        completions = 0;
        calls->clear();
        sounds.played.clear();
        ExchangeItem& offer = place([&](ExchangeItem& o) {
            o.typ_ceny = TypCeny::CENA_2;
            o.otrz_z_poziom_narzedzi = c.by_tool_level;
            o.text_before_received = "GIVES";
            o.text_after_received = "COINS_AFTER";
            o.text_after_cost = "UNIT_PCS";
        });
        EXPECT_EQ(label(offer, "Buy/Label").text(), c.shown);
        // The amount owned, then the amount asked, each followed by the unit text.
        EXPECT_EQ(label(offer, "Sell/Label").text(), "10 pcs / 10 pcs");
        EXPECT_EQ(label(offer, "ExchangeButton/Label").displayed_text(), "Wymień");
        EXPECT_EQ(part<Sprite>(offer, "Kontener/Buy/Image").texture(), "images/items/coin.png");
        EXPECT_EQ(part<Sprite>(offer, "Kontener/Sell/Image").texture(), "images/items/drewno.png");

        press(offer);
        EXPECT_EQ(wood.count(), 0);
        EXPECT_EQ(coins.count(), c.received);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(design_events(), std::vector<std::string>{"wood_for_coins"});
        EXPECT_EQ(sounds.played, std::vector<std::string>{"sounds/pick.ogg"});
        // The owned half follows the payment, while the cost stays as it was.
        EXPECT_EQ(label(offer, "Sell/Label").text(), "0 pcs / 10 pcs");
        offer.queue_free();
        step_seconds(kFrame);
    }
}

TEST_F(ExchangeItemTest, AnOfferPaidInToolUpgradesGivesWhatItShowedAtThePress) {
    // At level 2 the offer gives 4 x (1 + 2) = 12. Paying one upgrade lowers the level to 1, where
    // the same offer gives 4 x 2 = 8. The amount must therefore be fixed before the costs are
    // taken.
    upgrade.set_count(2);
    ExchangeItem& offer = place([](ExchangeItem& o) {
        o.sell2_id = "ulepszenie_narzedzi";
        o.cost2_count = 1;
        o.otrz_z_poziom_narzedzi = true;
        o.text_before_received = "GIVES";
        o.text_after_received = "COINS_AFTER";
    });
    EXPECT_EQ(label(offer, "Buy/Label").text(), "Gives 12 coins");
    press(offer);
    EXPECT_EQ(upgrade.count(), 1);
    EXPECT_EQ(coins.count(), 12) << "4 at the level of the press, 2, not at the level left after paying";
    EXPECT_EQ(label(offer, "Buy/Label").text(), "Gives 8 coins");
}

TEST_F(ExchangeItemTest, ACostThePlayerHoldsIsGreenAndPaysOneShortIsRedSaysWhyAndIsIgnoredInSilence) {
    struct Case {
        int64_t owned;
        Color color;
        int64_t coins_after, sounds_after;
    };
    // The cost is 10, so the cases sit on both sides of the limit: 10 pieces pay for 4 coins,
    // while 9 leave the coins at 0.
    for (const Case& c : {Case{10, enough_color, 4, 1}, Case{9, short_color, 0, 0}}) {
        SCOPED_TRACE(c.owned);
        wood.set_count(c.owned);
        coins.set_count(0);
        sounds.played.clear();
        ExchangeItem& offer = place();
        EXPECT_EQ(label(offer, "Sell/Label").font_color(), c.color);
        // The refusal is silent, but the button says why beforehand.
        const Label& reason = label(offer, "ExchangeButton/Reason");
        EXPECT_EQ(reason.visible(), c.owned < 10);
        if (reason.visible()) {
            // Broken where the button's narrow column ends.
            EXPECT_EQ(reason.displayed_text(), "Missing:\nWood\u00A0\u00D71");
        }
        press(offer);
        EXPECT_EQ(coins.count(), c.coins_after);
        // The size is unsigned, so it is cast to compare it with the signed expected count.
        EXPECT_EQ(static_cast<int64_t>(sounds.played.size()), c.sounds_after);
        offer.queue_free();
        step_seconds(kFrame);
    }
}

TEST_F(ExchangeItemTest, TheReasonNamesEveryShortCostInThePlayersLanguage) {
    struct Case {
        const char* locale;
        const char* sell2_id;
        const char* reason;
    };
    // The figures are what is missing, not what is asked: 10 - 9 = 1 wood and 8 - 5 = 3 stones. No
    // key and no coin is held, so those two are short by the full 8.
    const Case cases[] = {
        {"en", "kamien", "Missing:\nWood\u00A0\u00D71\nStone\u00A0\u00D73"},
        {"pl", "kamien", "Brakuje:\nDrewno\u00A0\u00D71\nKamień\u00A0\u00D73"},
        // A name too long for the button's column breaks between its words, never before its count.
        {"en", "klucz", "Missing:\nWood\u00A0\u00D71\nBig old iron\nkey\u00A0\u00D78"},
        // An item without a name in the translations is counted all the same.
        {"en", "coin", "Missing:\nWood\u00A0\u00D71\n8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.sell2_id);
        // Chosen before the offer is placed, so its first frame already writes the reason in this
        // language.
        translation.set_locale(c.locale);
        wood.set_count(9);
        stone.set_count(5);
        ExchangeItem& offer = place([&](ExchangeItem& o) {
            o.sell2_id = c.sell2_id;
            o.cost2_count = 8;
        });
        const Label& reason = label(offer, "ExchangeButton/Reason");
        EXPECT_EQ(reason.displayed_text(), c.reason);
        EXPECT_GT(reason.position().y, 26.0) << "the lines that follow go down, under the first";
        offer.queue_free();
        step_seconds(kFrame);
    }
}

// What the layout check measures the reason line with: each cost alone and both together, each
// short of all it asks, laid out where the line then stands, whatever the player holds now.
TEST_F(ExchangeItemTest, TellsEveryReasonItsLineCanWriteLaidOutAsItWritesThem) {
    translation.set_locale("en");
    ExchangeItem& offer = place([](ExchangeItem& o) {
        o.sell2_id = "kamien";
        o.cost2_count = 8;
    });
    // These expected amounts are the full costs of 10 and 8, although the player holds ten wood
    // and five stones at this point: written_reasons() works from the offer's settings and not
    // from the stock.
    Hindrance wood_short;
    wood_short.add_shortfall({"drewno", 10});
    Hindrance stone_short;
    stone_short.add_shortfall({"kamien", 8});
    // Starts as a copy so that wood comes before stone. The order matters both in the comparison
    // and in the written lines.
    Hindrance both_short = wood_short;
    both_short.add_shortfall({"kamien", 8});
    EXPECT_EQ(offer.written_reasons(), (std::vector<Hindrance>{wood_short, stone_short, both_short}));

    // With nothing in stock the live label is short of both full costs, the same situation as
    // both_short, so the two can be compared.
    wood.set_count(0);
    stone.set_count(0);
    step_seconds(kFrame);
    const Label& reason = label(offer, "ExchangeButton/Reason");
    // Laid out from the reason passed in, so a caller can measure a text the label does not show
    // at the moment.
    const HindranceLabel::Layout layout = offer.reason_line().layout_of(offer, both_short);
    EXPECT_EQ(reason.displayed_text(), layout.text);
    EXPECT_EQ(reason.position(), layout.position);

    // Without a second cost there is one possible reason and no combination.
    ExchangeItem& single = place();
    EXPECT_EQ(single.written_reasons(), std::vector<Hindrance>{wood_short});
}

TEST_F(ExchangeItemTest, ASecondCostIsShownRequiredAndPaidOnlyWithAnAmountAndARecord) {
    struct Case {
        const char* name;
        int64_t cost2_count;
        const char* sell2_id;
        bool active;
        const char* shown;
        Color color;
        int64_t wood_after, stone_after;
    };
    // With five stones, a cost of 3 leaves 2. A cost of 6 refuses the whole exchange, so the ten
    // wood stay as well. The second cost counts when it has both an amount and an item record;
    // otherwise it is dropped and the offer trades for wood alone.
    const Case cases[] = {
        {"active", 3, "kamien", true, "5 / 3", enough_color, 0, 2},
        {"active, too few stones", 6, "kamien", true, "5 / 6", short_color, 10, 5},
        {"no second item named", 5, "", false, "", enough_color, 0, 5},
        {"no second amount", 0, "kamien", false, "", enough_color, 0, 5},
        {"a second item without a record", 5, "brak", false, "", enough_color, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wood.set_count(10);
        stone.set_count(5);
        ExchangeItem& offer = place([&](ExchangeItem& o) {
            o.cost2_count = c.cost2_count;
            o.sell2_id = c.sell2_id;
        });
        const Sprite& image2 = part<Sprite>(offer, "Kontener/Sell/SellImage2");
        EXPECT_EQ(image2.visible(), c.active);
        EXPECT_EQ(label(offer, "Sell/Label2").visible(), c.active);
        // A second cost takes up room beside the first, so the button moves aside; without one it
        // sits below.
        const Vec2 button_at = c.active ? Vec2{70, 0} : Vec2{0, 55};
        EXPECT_EQ(part<Node2D>(offer, "Kontener/ExchangeButton").position(), button_at);
        if (c.active) {
            EXPECT_EQ(image2.texture(), "images/items/kamien.png");
            EXPECT_EQ(label(offer, "Sell/Label2").text(), c.shown);
            EXPECT_EQ(label(offer, "Sell/Label2").font_color(), c.color);
            EXPECT_EQ(label(offer, "ExchangeButton/Reason").visible(), c.color == short_color);
        }
        press(offer);
        EXPECT_EQ(wood.count(), c.wood_after);
        EXPECT_EQ(stone.count(), c.stone_after);
        offer.queue_free();
        step_seconds(kFrame);
    }
    // The log is kept through the loop. An id without a record is worth a message, while an empty
    // id means no second item and must stay silent.
    EXPECT_TRUE(log.contains("ExchangeItem /root/ExchangeItem: no item record \"brak\""));
    EXPECT_FALSE(log.contains("no item record \"\""));
}

TEST_F(ExchangeItemTest, AnEnergyOfferFillsEnergyToItsMaximum) {
    // Leaves room for 5 of the 20 on offer: 95 + 20 would be 115, and the count stops at 100.
    energy.set_count(95);
    ExchangeItem& offer = place([](ExchangeItem& o) {
        o.otrzymaj_energie = true;
        o.received_count = 20;
    });
    // Shows what the offer gives, not the smaller amount that will fit.
    EXPECT_EQ(label(offer, "Buy/Label").text(), "20");
    press(offer);
    EXPECT_EQ(energy.count(), 100);
    // The offer still names coin as the item to buy, but energy takes its place and no coins are
    // paid out.
    EXPECT_EQ(coins.count(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(ExchangeItemTest, AOnePieceItemIsSoldOnceThenShownAsBoughtAndOnlyPlaysTheSound) {
    ExchangeItem& offer = place([](ExchangeItem& o) {
        o.buy_id = "klucz";
        o.items_to_reset_count = {"kamien"};
        o.text_before_received = "GIVES";
    });
    // One, although received_count is 4: a one-piece item ignores that setting.
    EXPECT_EQ(label(offer, "Buy/Label").text(), "Gives 1");

    press(offer);
    EXPECT_EQ(wood.count(), 0);
    EXPECT_EQ(key.count(), 1);
    EXPECT_EQ(stone.count(), 0);  // the reset list follows a purchase too
    // Buying a one-piece item takes the cost and plays the sound, but sends neither the completion
    // signal nor an event.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(design_events().empty());
    // The stored text is the bare translation key, without the "Gives " prefix, and is translated
    // when displayed.
    EXPECT_EQ(label(offer, "Buy/Label").text(), "KEY_KUPIONE");
    EXPECT_EQ(label(offer, "Buy/Label").displayed_text(), "Bought");

    // The cost could be paid again, so owning the key is the one reason left for the second press
    // to change nothing.
    wood.set_count(10);
    stone.set_count(5);
    press(offer);
    EXPECT_EQ(wood.count(), 10);
    EXPECT_EQ(key.count(), 1);
    EXPECT_EQ(stone.count(), 5);
    // One sound for the purchase and one for the press after it.
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(completions, 0);
}

TEST_F(ExchangeItemTest, TheResetListComesAfterTheStageCompletion) {
    auto& stage = tree.root().make_child<RewardingStage>();
    // The reward adds to an item on the reset list, which makes the order of the two steps visible
    // in the final count.
    stage.on_complete = [this] { coins.add(5); };
    ExchangeItem& offer = place(
        [](ExchangeItem& o) {
            o.ukoncz_etap = true;
            // An id without a record is logged when the offer is placed and skipped; the coin
            // entry after it still works.
            o.items_to_reset_count = {"brak", "coin"};
        },
        &stage);
    EXPECT_TRUE(log.contains("ExchangeItem /root/Stage/ExchangeItem: no item record \"brak\""));
    press(offer);
    EXPECT_EQ(stage.completed, 1);
    EXPECT_EQ(completions, 1);
    // The exchange gives 4 and the stage adds 5, then the reset clears the 9. With the reset
    // before the stage, 5 coins would be left.
    EXPECT_EQ(coins.count(), 0);  // the four received and the stage's five
    EXPECT_EQ(wood.count(), 0);

    // Without the setting the stage is left alone.
    offer.ukoncz_etap = false;
    wood.set_count(10);
    press(offer);
    EXPECT_EQ(stage.completed, 1);
    // The offer reports its exchange even when it completes no stage.
    EXPECT_EQ(completions, 2);
}

TEST_F(ExchangeItemTest, TheExchangeThatCompletesTheStagePlaysTheFinishSoundInsteadOfTheUseSound) {
    struct Case {
        const char* name;
        bool ukoncz_etap;
        const char* finish_sound;  // nullptr: the component scene's
        const char* played;
    };
    // A null pointer keeps the component scene's finish sound, while an empty string removes it
    // and the use sound steps in. An ordinary trade does not play the finish sound, even with one
    // set and a stage above the offer.
    const Case cases[] = {
        {"completes the stage", true, nullptr, "sounds/build.ogg"},
        {"completes the stage, no finish sound", true, "", "sounds/pick.ogg"},
        {"an ordinary trade", false, nullptr, "sounds/pick.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.played.clear();
        wood.set_count(10);
        // A stage per case, so an offer left over from an earlier case has a parent of its own.
        // The press reaches the new offer alone.
        auto& stage = tree.root().make_child<RewardingStage>();
        ExchangeItem& offer = place(
            [&c](ExchangeItem& o) {
                o.ukoncz_etap = c.ukoncz_etap;
                if (c.finish_sound) o.finish_sound = c.finish_sound;
            },
            &stage);
        press(offer);
        // Comparing the whole list also rules out both sounds playing together.
        EXPECT_EQ(sounds.played, std::vector<std::string>{c.played});
    }
    // The sound setting has to silence the finish sound as well as the use sound.
    manager.sound_enabled = false;
    sounds.played.clear();
    wood.set_count(10);
    auto& stage = tree.root().make_child<RewardingStage>();
    press(place([](ExchangeItem& o) { o.ukoncz_etap = true; }, &stage));
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(ExchangeItemTest, HidingSettingsHideTheirParts) {
    struct Case {
        const char* name;
        bool hide_image, hide_received, hide_costs;
    };
    const Case cases[] = {
        {"nothing hidden", false, false, false},
        {"the received image", true, false, false},
        {"the received amount", false, true, false},
        {"the costs", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeItem& offer = place([&](ExchangeItem& o) {
            o.ukryj_obraz_otrzymania = c.hide_image;
            o.ukryj_ilosc_otrzymania = c.hide_received;
            o.ukryj_ilosc_potrzeby = c.hide_costs;
            // A second cost is active in each case, so its label can be hidden just by the setting
            // under test.
            o.sell2_id = "kamien";
            o.cost2_count = 1;
            o.ikona_otrzymania = "images/ui/gift.png";
        });
        // Here visible() tells a node's own flag and not whether its parent is shown: with the
        // image hidden, "Buy" is invisible while the label inside it still reports visible.
        EXPECT_EQ(part(offer, "Kontener/Buy").visible(), !c.hide_image);
        EXPECT_EQ(label(offer, "Buy/Label").visible(), !c.hide_received);
        EXPECT_EQ(label(offer, "Sell/Label").visible(), !c.hide_costs);
        EXPECT_EQ(label(offer, "Sell/Label2").visible(), !c.hide_costs);
        // The icon named by the offer replaces the texture of the received item, whether or not
        // the part is shown.
        EXPECT_EQ(part<Sprite>(offer, "Kontener/Buy/Image").texture(), "images/ui/gift.png");
        offer.queue_free();
        step_seconds(kFrame);
    }
}

TEST_F(ExchangeItemTest, ACollapsedOfferClosesOnAPressOnOrBeyondAnEdgeOfItsArea) {
    struct Case {
        const char* name;
        // Offsets from the offer's position, not screen points.
        double dx, dy;
        bool second_cost;
        bool open_after;
    };
    // The open area reaches from -60 to 60 across and from -70 to 80 down, and a second cost moves
    // the right edge to 160. The edges count as outside: -59 keeps the offer open and -60 closes
    // it.
    const Case cases[] = {
        {"just inside the left edge", -59, 0, false, true},
        {"on the left edge", -60, 0, false, false},
        {"just inside the top edge", 0, -69, false, true},
        {"on the top edge", 0, -70, false, false},
        {"just inside the bottom edge", 0, 79, false, true},
        {"on the bottom edge", 0, 80, false, false},
        {"on the right edge without a second cost", 60, 0, false, false},
        {"beyond 60 with a second cost", 100, 0, true, true},
        {"on the right edge with a second cost", 160, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeItem& offer = place([&](ExchangeItem& o) {
            // An activator icon is what makes an offer start collapsed.
            o.ikona_aktywatora = "images/ui/gift.png";
            if (c.second_cost) {
                o.sell2_id = "kamien";
                o.cost2_count = 1;
            }
        });
        const auto& activator = part<TextureButton>(offer, "Aktywuj");
        EXPECT_EQ(activator.texture_normal(), "images/ui/gift.png");
        EXPECT_TRUE(activator.visible());
        EXPECT_FALSE(offer.is_open());

        // Opened through the handler, so that the tap below is the first pointer input this offer
        // gets.
        offer._on_Aktywuj_pressed();
        ASSERT_TRUE(offer.is_open());
        EXPECT_FALSE(activator.visible());
        // The offer stands at (200, 100), so an offset of -59 is a tap at x = 141.
        tap_at(offer.global_position() + Vec2{c.dx, c.dy});
        EXPECT_EQ(offer.is_open(), c.open_after);
        // Activator and offer take turns: exactly one of them is shown.
        EXPECT_EQ(activator.visible(), !c.open_after);
        offer.queue_free();
        step_seconds(kFrame);
    }
}

TEST_F(ExchangeItemTest, ATapOnTheActivatorOpensTheOfferAndATapOutsideClosesIt) {
    // Collapsed at the start, with wood enough for one exchange, so a tap that got through to the
    // hidden button would pay out coins.
    ExchangeItem& offer = place([](ExchangeItem& o) { o.ikona_aktywatora = "images/ui/gift.png"; });
    const auto& activator = part<TextureButton>(offer, "Aktywuj");
    const auto& exchange_button = part<TextureButton>(offer, "Kontener/ExchangeButton");

    // The closed offer's button takes no tap.
    tap(exchange_button);
    EXPECT_EQ(coins.count(), 0);

    tap(activator);
    step_seconds(kFrame);
    EXPECT_TRUE(offer.is_open());
    EXPECT_FALSE(activator.visible());

    tap(exchange_button);
    step_seconds(kFrame);
    // The tap lands inside the area, so it trades 10 wood for 4 coins and leaves the offer open.
    EXPECT_EQ(coins.count(), 4);
    EXPECT_TRUE(offer.is_open());

    // 300 to the right of the offer, far past its edge at 60.
    tap_at({500, 100});
    EXPECT_FALSE(offer.is_open());
    EXPECT_TRUE(activator.visible());

    // The activator has to work again after a close, not just the first time.
    tap(activator);
    step_seconds(kFrame);
    EXPECT_TRUE(offer.is_open());
}

TEST_F(ExchangeItemTest, AnOfferWithoutAnActivatorStaysOpen) {
    ExchangeItem& offer = place();
    EXPECT_FALSE(part(offer, "Aktywuj").visible());
    // Far outside the area. Closing here would leave the player nothing to open the offer with
    // again.
    tap_at({-500, -300});
    EXPECT_TRUE(offer.is_open());
}

TEST_F(ExchangeItemTest, AnOfferMissingARecordOrWithANegativeAmountStaysStill) {
    struct Case {
        const char* name;
        std::function<void(ExchangeItem&)> configure;
        const char* line;
    };
    // The received item and the first cost are essential: without either record the offer does not
    // trade at all, unlike a missing second cost, which is just dropped. Negative amounts are
    // refused because taking -5 pieces would hand out 5.
    const Case cases[] = {
        {"no received record", [](ExchangeItem& o) { o.buy_id = "brak"; },
         "ExchangeItem /root/ExchangeItem: no item record \"brak\""},
        {"no paid record", [](ExchangeItem& o) { o.sell_id = "brak"; },
         "ExchangeItem /root/ExchangeItem: no item record \"brak\""},
        {"a negative cost", [](ExchangeItem& o) { o.cost_count = -5; },
         "ExchangeItem /root/ExchangeItem: cost_count below 0; the offer stays closed to trade"},
        {"a negative received amount", [](ExchangeItem& o) { o.received_count = -5; },
         "ExchangeItem /root/ExchangeItem: received_count below 0; the offer stays closed to trade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        sounds.played.clear();
        ExchangeItem& offer = place([&](ExchangeItem& o) {
            // A working offer with this icon would start collapsed. Setting it in each case shows
            // that a faulty offer stays open in spite of it.
            o.ikona_aktywatora = "images/ui/gift.png";
            c.configure(o);
        });
        EXPECT_TRUE(log.contains(c.line));
        // The amounts are left empty, so no figures are shown for a trade that cannot happen.
        EXPECT_EQ(label(offer, "Buy/Label").text(), "");
        EXPECT_EQ(label(offer, "Sell/Label").text(), "");
        press(offer);
        // Neither side of the exchange may move, though the ten wood would pay the normal cost.
        EXPECT_EQ(wood.count(), 10);
        EXPECT_EQ(coins.count(), 0);
        EXPECT_TRUE(sounds.played.empty());
        EXPECT_EQ(completions, 0);
        // It never collapses either: it has no activator to come back by.
        tap_at({-500, -300});
        EXPECT_TRUE(offer.is_open());
        offer.queue_free();
        step_seconds(kFrame);
    }
}

}  // namespace
}  // namespace orvik
