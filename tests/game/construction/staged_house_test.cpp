/*
 * Plays a whole building site through from its scene file: taps fill the deposits, completed
 * stages advance the sequencer, and the parts of the house model appear in step. The constructor
 * fills a temporary content folder and the inventory; enter() loads the scene, adds the extra
 * actions and makes it current, and only then does house point at the sequencer. The tests then
 * act through taps, a button or an exchange and check the stage index and the parts.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "engine/node_3d.hpp"
#include "game/construction/manager_etapow.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/work/button_bar.hpp"
#include "game/work/put_item.hpp"
#include "game/work/use_item.hpp"
#include "tests/game/construction/construction_fixture.hpp"

namespace orvik {
namespace {

// Reads in binary mode, since the images pass through here too and must arrive byte for byte. A
// file that cannot be opened gives an empty string.
std::string source_file(const std::string& path) {
    std::ifstream in(std::filesystem::path(ORVIK_SOURCE_DIR) / path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The building site of tests/game/construction/fixtures/staged_house.json, loaded as a scene
// file: a house model on the left, four stages on the right, each filled by a deposit of two
// pieces. The roof stage also holds a use-item action that completes it.
class StagedHouseTest : public testing::ConstructionFixture {
protected:
    StagedHouseTest() {
        temp.write("content/scenes/components/put_item.json", source_file("content/scenes/components/put_item.json"));
        temp.write("content/sounds/build.ogg", "");  // the deposit's finishing sound
        temp.write("content/scenes/budowa.json", source_file("tests/game/construction/fixtures/staged_house.json"));
        for (const char* id : {"bruk", "wood_board", "brick", "dachowki"}) {
            add_item(id, 5);
            const std::string image = std::string("images/items/") + id + ".png";
            temp.write("content/" + image, source_file("content/" + image));
        }
        // axe is already bound here, as member initialisers run before the constructor's body.
        axe.type = ItemData::ITEM_TYPE::tools;
        axe.max_durability = 10;
        axe.durability = 10;
    }

    // An exchange paid in wood that puts the foundation down instead of its deposit.
    void add_foundation_exchange(Node& scene) {
        auto exchange = instance<ExchangeItem>("scenes/components/exchange_item.json");
        exchange->set_name("Zaplata");
        exchange->buy_id = "bruk";
        exchange->sell_id = "drewno";
        exchange->cost_count = 3;
        exchange->ukoncz_etap = true;
        scene.get_node("Budowa/Fundament")->add_child(std::move(exchange));
    }

    void enter(bool with_foundation_exchange = false) {
        std::vector<ContentError> errors;
        std::unique_ptr<Node> scene = loader.instantiate("scenes/budowa.json", &errors);
        for (const ContentError& error : errors) ADD_FAILURE() << error.to_text();
        // Both additions go in before the scene becomes current, so they enter play together with
        // the stages they hang under.
        if (with_foundation_exchange) add_foundation_exchange(*scene);
        auto roof_work = instance<UseItem>("scenes/components/use_item.json");
        roof_work->set_name("Montaz");
        roof_work->use_id = "siekiera";
        roof_work->get_id = "drewno";
        roof_work->ukoncz_etap = true;
        scene->get_node("Budowa/Dach")->add_child(std::move(roof_work));
        tree.set_current_scene(std::move(scene));
        step_seconds(1.0 / 60.0);
        house = tree.current_scene()->get_node_as<ManagerEtapow>("Budowa");
    }

    // Each deposit of a stage comes up where the last one was filled, so the player waits out
    // its guard first.
    void tap_deposit() {
        step_seconds(0.5);
        // Press and release at the same point make one tap, which puts in one piece, so filling a
        // deposit takes two calls.
        tree.input({InputEvent::Type::PointerDown, {250.0, 0.0}});
        tree.input({InputEvent::Type::PointerUp, {250.0, 0.0}});
        step_seconds(1.0 / 60.0);
    }

    std::vector<bool> parts_shown() const {
        std::vector<bool> out;
        // Building order, so index i is the part that stage i reveals once built; the last two
        // hang under Sciany.
        for (const char* part : {"Grunt", "Szkielet", "Sciany/Mur", "Sciany/Dach"}) {
            out.push_back(tree.current_scene()->get_node_as<Node3D>(std::string("Plac/Dom/") + part)->visible());
        }
        return out;
    }

    ItemData& axe = add_item("siekiera", 1);
    ItemData& wood = add_item("drewno", 0);
    ManagerEtapow* house = nullptr;
};

using Shown = std::vector<bool>;

TEST_F(StagedHouseTest, DepositsAndAUseItemActionPutTheHouseUp) {
    enter();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->liczba_etapow(), 4);
    EXPECT_EQ(parts_shown(), (Shown{false, false, false, false}));
    auto* roof_work = house->get_node_as<UseItem>("Dach/Montaz");
    EXPECT_FALSE(roof_work->visible());

    // For stage 1 the first tap leaves the index at 0 and the second raises it to 1; the loop ends
    // at index 3, with the roof stage current.
    for (int64_t stage = 1; stage <= 3; ++stage) {
        tap_deposit();
        EXPECT_EQ(house->aktualny_etap(), stage - 1);
        tap_deposit();
        EXPECT_EQ(house->aktualny_etap(), stage);
    }
    EXPECT_EQ(parts_shown(), (Shown{true, true, true, false}));
    EXPECT_TRUE(house->get_node_as<PutItem>("Mur/Cegly")->complete);

    // The roof stage shows its two actions; the run of the use-item action completes it.
    EXPECT_TRUE(roof_work->visible());
    EXPECT_TRUE(house->get_node_as<PutItem>("Dach/Dachowki")->visible());
    // The roof deposit has had no tap, so the step from 3 to 4 comes from this run alone. With
    // index 4 equal to the number of stages none is current, which hides the action again.
    roof_work->active_bar()->_on_Button_pressed();
    step_seconds(0.2);
    EXPECT_EQ(house->aktualny_etap(), 4);
    EXPECT_EQ(parts_shown(), (Shown{true, true, true, true}));
    EXPECT_FALSE(roof_work->visible());
    EXPECT_EQ(stored("dom_testowy"), R"({"aktualny_etap":4})");
    EXPECT_EQ(design_events(),
              (std::vector<std::string>{"dom_testowy_1", "dom_testowy_2", "dom_testowy_3", "dom_testowy_4"}));
}

TEST_F(StagedHouseTest, AnExchangeUnderAStageShowsWhileItIsCurrentAndCompletesIt) {
    // Exactly the price of the exchange; the fixture starts wood at 0.
    wood.set_count(3);
    enter(true);
    auto* exchange = house->get_node_as<ExchangeItem>("Fundament/Zaplata");
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(exchange->visible());

    // No frame is stepped after the press, so the payment, the stage change and the revealed
    // ground all happen within this call.
    exchange->_on_BuyButton_pressed();
    EXPECT_EQ(house->aktualny_etap(), 1);
    EXPECT_EQ(wood.count(), 0);
    EXPECT_FALSE(exchange->visible());
    EXPECT_EQ(parts_shown(), (Shown{true, false, false, false}));
}

}  // namespace
}  // namespace orvik
