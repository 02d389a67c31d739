/*
 * Plays the lobby's grid of game blocks through taps and drags and compares the join requests that
 * reach the server, written as exact JSON text. A block is addressed by its title, and its button
 * is the one nearest in height. Picking a stake opens a wheel, which is then the topmost list. The
 * last test puts one block on a bare canvas and listens to its join event instead.
 */
#include "LobbyTest.h"
#include "lobby/grid/CompactItemComp.h"
#include "support/ViewTest.h"

namespace rummy::test {
namespace {

constexpr const char* POOL_101 = "101\nPOOL";
constexpr const char* JOKER = "PR\nJOKER";

class GridTest : public LobbyTest {
public:
    // Leaves the lobby ready for another join, as takeRequests empties the record and hides the
    // waiting screen, so a test can join block after block.
    Texts join(std::string_view block) {
        pressBeside(block, "JOIN");
        press("Confirm");
        return takeRequests();
    }

    bool isWheelOpen() { return !phone.all<platform::Spinner>().empty(); }
};

TEST_F(GridTest, EachBlockJoinsItsDefaultTableInTheCurrencyOfTheTab) {
    startInLobby();
    const auto isAbove = [this](const char* one, const char* other) {
        return Phone::centerOf(phone.find(one)).y < Phone::centerOf(phone.find(other)).y;
    };
    // The tab decides the order of the blocks as well as the currency: the joker block leads for
    // cash, the pool of 101 for play chips.
    EXPECT_TRUE(isAbove(JOKER, POOL_101));
    EXPECT_THAT(join(POOL_101), ElementsAre(pool("101", 2, "Cash_INR", "100")));
    EXPECT_THAT(join(JOKER), ElementsAre(points(2, "Cash_INR", "1.5")));

    press("PLAY CHIPS");
    EXPECT_TRUE(isAbove(POOL_101, JOKER));
    EXPECT_THAT(join(POOL_101), ElementsAre(pool("101", 2, "Chips", "100")));
    EXPECT_THAT(join(JOKER), ElementsAre(points(2, "Chips", "2")));

    pressBeside(JOKER, "JOIN");
    press("Cancel");
    // A finger that goes down on JOIN and then moves 120 units up is scrolling, so its release
    // must not count as a press.
    const platform::Point button = Phone::centerOf(beside(phone.find(JOKER), "JOIN"));
    phone.drag(button, button - platform::Point{0, 120});
    EXPECT_FALSE(phone.shows("Confirm"));
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(GridTest, TheChosenSeatsAndAmountAreJoinedUntilTheTabChanges) {
    startInLobby();
    // One press takes the block from 2 seats to 6, as the request below shows.
    pressBeside(JOKER, "players_icon");
    pressBeside(JOKER, "gray_rupee icon");
    press("1.25");
    EXPECT_FALSE(isWheelOpen());
    EXPECT_THAT(join(JOKER), ElementsAre(points(6, "Cash_INR", "1.25")));

    // The wheel passes 200 without choosing it, and rests on 500.
    pressBeside(POOL_101, "gray_rupee icon");
    const platform::Point wheel = Phone::centerOf(list());
    phone.drag(wheel + platform::Point{0, 60}, wheel - platform::Point{0, 45}, 3s);
    clock.advance(2s);
    EXPECT_FALSE(isWheelOpen());
    EXPECT_THAT(join(POOL_101), ElementsAre(pool("101", 2, "Cash_INR", "500")));

    // Changing the section drops the 6 seats and the 1.25 chosen above, so the block joins with
    // its defaults of 2 and 1.5 again.
    press("Pool & Deals");
    EXPECT_THAT(join(JOKER), ElementsAre(points(2, "Cash_INR", "1.5")));
}

TEST_F(GridTest, OneWheelIsOpenAtATimeAndWhollyInSight) {
    startInLobby();
    for (const char* block : {JOKER, "BEST\nOF 2"}) {
        pressBeside(block, "gray_rupee icon");
        // In the second round the joker's wheel is still open, so a count of one also shows that
        // opening a wheel closes the other.
        ASSERT_EQ(phone.all<platform::Spinner>().size(), 1U);
        const platform::Rect box = list().boundsIn(phone.stage());
        EXPECT_GE(box.y, 230);
        EXPECT_LE(box.bottom(), 945);
    }
    press("BEST\nOF 2");
    EXPECT_FALSE(isWheelOpen());
}

TEST_F(GridTest, ATouchBesideTheWheelClosesItWithoutAChoice) {
    startInLobby();
    // Another block, and the top bar.
    for (const char* elsewhere : {"201\nPOOL", "1234"}) {
        pressBeside(JOKER, "gray_rupee icon");
        ASSERT_TRUE(isWheelOpen());
        press(elsewhere);
        EXPECT_FALSE(isWheelOpen()) << elsewhere;
    }
    EXPECT_THAT(join(JOKER), ElementsAre(points(2, "Cash_INR", "1.5")));
}

TEST_F(GridTest, ThePlayChipBuildOffersNoCashAnywhere) {
    startInLobby({.appType = "chip"});
    press("Later");
    for (const char* text : {"CASH", "TOURNAMENTS", "Cash Chips", "gray_rupee icon", "plus_big"})
        EXPECT_FALSE(phone.shows(text)) << text;
    EXPECT_THAT(join(JOKER), ElementsAre(points(2, "Chips", "2")));

    press("listmenu");
    pressInRow(0, "Join");
    press("Confirm");
    EXPECT_THAT(takeRequests(), ElementsAre(points(2, "Chips", "1")));

    // This key belongs to a cash table, so the favourites window must treat the list as empty.
    sendFavourites({keyOf("101", 2)});
    press("menu");
    EXPECT_FALSE(phone.shows("Cashier"));
    press("Favorites");
    EXPECT_TRUE(phone.shows("Currently you do not have any Favorite Tables"));
    press("Close");
    pickEntry("My Account");
    EXPECT_FALSE(phone.shows("Real Cash"));
}

using GridBlockTest = ViewTest;

TEST_F(GridBlockTest, AShortOrEmptyListNeverJoinsTheOtherCurrencysTable) {
    const model::CompactViewItemVO item{.itemName = "PR - Joker",
                                        .rChipSixBetArray = {{"b", 400}, {"a", 8.8}}};
    auto& block = openCanvas().add<lobby::CompactItemComp>("strikes", item, 0);
    block.layOut({610, 120});
    std::vector<Json> joins;
    owner.listen(block, model::AppUIEvent::JOIN_BUTTON_CLICKED,
                 [&](const model::Row& row) { joins.push_back(*row); });

    block.updateOnChipsChange("rs", 6);
    phone.tap("players_icon");
    // The stake is 80 times the amount per point: 8.8 / 80 = 0.11.
    EXPECT_TRUE(phone.shows("0.11"));
    phone.tap("JOIN");
    EXPECT_THAT(joins, ElementsAre(json(R"({"type":"strikes","game_type":"PR - Joker","betIconType":"rs",
        "maximum_number_of_players":6,"hashmap":"a","initial_wager_amount":8.8,"amount_per_point":0.11})")));

    // With no play chip stakes the block shows 0 and JOIN raises no event, so the count stays at
    // the one join from above.
    block.updateOnChipsChange("chip", 1);
    EXPECT_TRUE(phone.shows("0"));
    phone.tap("JOIN");
    EXPECT_EQ(joins.size(), 1U);
}

} // namespace
} // namespace rummy::test
