/*
 * Plays the client mostly by taps on the phone and steps of the clock, and consults the server in
 * the same process for the state and for sound moves. waitUntil drives the other waits; a deal or
 * a turn counts as ready once the server says so and the cards have stopped moving. startGame
 * leads from login to a dealt hand, and playGame takes it to the score.
 */
#include "support/PlayTest.h"

#include "model/events/AppUIEvent.h"
#include "screens/views/LobbyScreen.h"
#include "table/cards/Piles.h"
#include "table/cards/PlayerCardComp.h"
#include "table/controller/QVRummyGameScreen.h"

#include <fmt/ranges.h>

namespace rummy::test {

using model::AppUIEvent;
using rules::CardGroup;
using rules::CardId;
using rules::RummyEnums;

namespace {

/// Long enough for a request and its answer.
constexpr auto MOMENT = 10ms;
// The pace of waitUntil's checks; a condition that holds for less than this can be missed.
constexpr auto STEP = 250ms;

CardGroup sorted(CardGroup cards) {
    std::ranges::sort(cards, {}, &CardId::text);
    return cards;
}

} // namespace

PlayTest::~PlayTest() {
    // While the server is still there.
    phone.close();
}

void PlayTest::enterLobby(const ClientSetup& setup) {
    start(setup);
    if (!appModel.isValidSession)
        logIn(PLAYER, "rummy123");
    clock.advance(1s);
}

void PlayTest::askLobby(const platform::Event<model::Row>& request, const model::Row& row) {
    // The router may build a window in answer, and so change its children.
    const auto& views = router().children();
    const auto lobby = std::ranges::find_if(
        views, [](const auto& view) { return dynamic_cast<screens::LobbyScreen*>(view.get()) != nullptr; });
    // Without a lobby on screen the request is dropped silently and only the clock moves.
    if (lobby != views.end())
        (*lobby)->dispatch(request, row);
    clock.advance(MOMENT);
}

void PlayTest::joinTable(std::string_view gameType, int seats, int tab) {
    askLobby(AppUIEvent::SEND_JOIN_REQUEST_CLICKED, lobbyRow(gameType, seats, tab));
    press("Confirm");
}

void PlayTest::watchTable(std::string_view gameType, int seats, int tab) {
    askLobby(AppUIEvent::SEND_WATCH_REQUEST_CLICKED, lobbyRow(gameType, seats, tab));
}

void PlayTest::startGame(std::string_view gameType, int seats, int tab) {
    if (!appModel.isValidSession)
        enterLobby();
    joinTable(gameType, seats, tab);
    if (rules::isPointsGame(gameType))
        press("Ok");
    waitForDeal();
}

bool PlayTest::isAtTable() {
    return !phone.all<table::QVRummyGameScreen>().empty();
}

void PlayTest::waitUntil(const std::function<bool()>& condition, platform::Seconds limit) {
    // The condition is tried before the limit: with a limit of 1s it is tried at 0, 250, 500, 750
    // and 1000ms, and only then does the wait throw.
    for (platform::Seconds waited{}; !condition(); waited += STEP) {
        if (waited >= limit)
            throw std::runtime_error(fmt::format("waited in vain, in the state \"{}\" and looking at {}",
                                                 local.state(), phone.texts()));
        clock.advance(STEP);
    }
    clock.advance(MOMENT);
}

void PlayTest::waitForState(std::string_view state) {
    waitUntil([&] { return local.state() == state; });
}

void PlayTest::cutIfAsked() {
    if (local.state() == RummyEnums::STATE_DECKCUT && phone.shows("Skip"))
        phone.tap("back_perspective");
}

void PlayTest::waitForDeal() {
    waitUntil([this] {
        // Tried at every step, as the cut may be asked for at any time during the wait.
        cutIfAsked();
        // The play state on the server is not enough, as the cards must also have reached the
        // client.
        return local.state() == RummyEnums::STATE_PLAY && !handOnScreen().empty();
    });
    letCardsRest();
}

void PlayTest::waitForTurn() {
    waitUntil([this] { return local.isPlayersTurn(); });
    // The flight of the discard before.
    clock.advance(600ms);
    letCardsRest();
}

void PlayTest::letCardsRest() {
    waitUntil([this] {
        // Also true when no card is on screen, so this does not wait for cards to appear.
        return std::ranges::none_of(phone.all<table::PlayerCardComp>(),
                                    &platform::DisplayObject::isAnimating);
    });
}

void PlayTest::press(std::string_view name) {
    phone.tap(name);
    clock.advance(MOMENT);
}

void PlayTest::pick(std::string_view pile) {
    if (pile == "open")
        phone.tap(*phone.all<table::OpenDeck>().at(0));
    else
        phone.tap(*phone.all<table::ClosedDeck>().at(0));
    clock.advance(MOMENT);
    letCardsRest();
}

void PlayTest::select(const CardGroup& cards) {
    const CardGroup hand = test::cards(handOnScreen());
    // Equal cards are tapped from the last copy to the first, each once. With two h5 in hand and
    // both wanted, the indices are 2 - 1 - 0 = 1 and 2 - 1 - 1 = 0. A card that is not in the hand
    // gives -1.
    for (auto card = cards.begin(); card != cards.end(); ++card)
        tapCard(*card, static_cast<int>(std::ranges::count(hand, *card) - 1 -
                                        std::count(cards.begin(), card, *card)));
}

void PlayTest::discard(const CardId& card) {
    select({card});
    press("Discard");
    letCardsRest();
}

void PlayTest::arrange(const rules::CardGroups& groups) {
    for (const CardGroup& group : groups) {
        if (group.size() > 1) {
            select(group);
            press("Group");
        }
    }
}

void PlayTest::show(const CardId& card) {
    select({card});
    press("SHOW");
    press("Yes");
}

void PlayTest::declare() {
    press("DECLARE");
    press("Yes");
}

void PlayTest::drop() {
    press("DropNormal");
    press("Yes");
}

void PlayTest::leaveTable() {
    press("leavetable");
    press("Yes");
    // The second question does not always come, so it is answered only when its text is on screen.
    if (isAtTable() && phone.showsTextWith("forfeit"))
        press("Yes");
}

void PlayTest::playTurn() {
    pick(local.soundPile());
    // Asked only after the pick, as the advice must cover the card just picked.
    const devserver::Advice advice = local.soundDiscard();
    if (!advice.canShow)
        return discard(advice.discard);
    arrange(advice.groups);
    show(advice.discard);
    declare();
}

void PlayTest::playGame() {
    if (handOnScreen().empty())
        waitForDeal();
    const auto mustDeclare = [this] {
        // The button must show too; a meld state without it is waited out.
        return local.state() == RummyEnums::STATE_MELD && phone.shows("DECLARE");
    };
    const auto isOver = [this] { return local.state() == RummyEnums::STATE_SCORE; };
    while (!isOver()) {
        // This wait spans the turns of the other players, so it needs a long limit.
        waitUntil([&] { return local.isPlayersTurn() || mustDeclare() || isOver(); }, 1h);
        if (local.isPlayersTurn()) {
            // The turn has already come; this adds the time for the last discard to land and the
            // cards to rest.
            waitForTurn();
            expectServersHand();
            playTurn();
        } else if (mustDeclare()) {
            arrange(
                devserver::arrange(rules::flatten(local.hand()), local.table()->deal()->piles().jokers()));
            declare();
        }
    }
}

void PlayTest::expectServersHand() {
    // Order and grouping are ignored, but the number of equal cards counts.
    EXPECT_EQ(rules::toHandText({sorted(cards(handOnScreen()))}),
              rules::toHandText({sorted(rules::flatten(local.hand()))}));
}

} // namespace rummy::test
