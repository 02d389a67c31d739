/*
 * Runs a card view without the screen that normally surrounds it. A message sent through the
 * ScriptedTable is stored and then reaches react, which calls the matching method of the view;
 * events that the view sends out come back as short texts, collected until requests() takes them.
 * A test seats the players, sets the state and deals, in that order, and moves the clock to let
 * cards land.
 */
#include "table/CardsTest.h"

#include "model/events/AppGameEvent.h"
#include "model/events/GameUIEvent.h"
#include "table/TableContext.h"

namespace rummy::test {

using model::GameUIEvent;
using rules::CardGroups;
using rules::CardId;
using table::TableCardsView;

void CardsTest::openTable(const ViewSetup& setup) {
    screen = &openCanvas(setup).add<platform::Sprite>();
    screen->setY(core::GameProps::TOPBAR_HEIGHT);
    screen->addChild(ui::QVSprite::getNewAppUIImage("felt")).setSize(table::TableCanvas::size().width, 450);

    table = std::make_unique<ScriptedTable>();
    _dealMessages = 0;
    auto view = platform::makeOwned<TableCardsView>();
    // The view points into the table, which must therefore outlive it; the fixture's destructor
    // closes the phone before its members go.
    view->msgModel = &table->model;
    cards = &screen->addChild(std::move(view));
    cards->listen(table->store, model::AppGameEvent::HANDLE_GAME_SOCKET_MESSAGE,
                  [this](const std::string& messageClass) { react(messageClass); });
    // The listeners hang on the screen, so each new screen needs them again.
    recordRequests();
}

void CardsTest::react(const std::string& messageClass) {
    static const std::map<std::string, void (TableCardsView::*)()> REACTIONS{
        {"toss", &TableCardsView::showToss},           {"cut", &TableCardsView::showDeckCutAnimation},
        {"turn", &TableCardsView::showTurnChange},     {"pick", &TableCardsView::showPickCard},
        {"discard", &TableCardsView::showDiscardCard}, {"open_card", &TableCardsView::showDiscardedCard},
        {"show", &TableCardsView::onShowCard},         {"state", &TableCardsView::handleState},
        {"version", &TableCardsView::cleanUp},
    };
    const bool isDealMessage =
        messageClass == "hand" || messageClass == "joker" || messageClass == "open_card";
    // The player's hand is one of three messages, and a watcher gets only two. The count runs on
    // until openTable, so every later deal message calls dealAllCards again, and the view must
    // leave a hand that is already in play alone.
    if (isDealMessage && ++_dealMessages >= (table->game.gameInfoVO.isPlayerActive ? 3 : 2))
        cards->dealAllCards();
    // Comes after the deal, as "open_card" does both. A "hand" or "joker" has no entry and shows
    // through dealAllCards alone.
    if (const auto reaction = REACTIONS.find(messageClass); reaction != REACTIONS.end())
        (cards->*reaction->second)();
}

void CardsTest::recordRequests() {
    const std::pair<platform::Event<>, const char*> plainRequests[] = {
        {GameUIEvent::SEND_HAND_REQUEST, "hand"},          {GameUIEvent::DROP_CARDS, "drop"},
        {GameUIEvent::CARDS_DROP_CLICKED, "ask to drop"},  {GameUIEvent::CARDS_SHOW_CLICKED, "ask to show"},
        {GameUIEvent::REQUEST_DROP_AND_GO, "drop and go"},
    };
    for (const auto& [event, text] : plainRequests)
        owner.listen(*screen, event, [this, text = text] { _requests.push_back(text); });

    const std::pair<platform::Event<CardGroups>, std::string> handRequests[] = {
        {GameUIEvent::REQUEST_MELD_GROUPS_CARDS, "groups "},
        {GameUIEvent::DISPLAY_MELD_COMPONENT, "preview "},
        {GameUIEvent::REQUEST_MELD_CARDS, "meld "},
    };
    // The lambda takes its own copy of the text, because the array ends with this method while the
    // listener lives on.
    for (const auto& [event, text] : handRequests)
        owner.listen(*screen, event, [this, text = text](const CardGroups& groups) {
            _requests.push_back(text + rules::toHandText(groups));
        });

    owner.listen(*screen, GameUIEvent::USER_PICKED_OPEN_DECK, [this] { _requests.push_back("pick open"); });
    owner.listen(*screen, GameUIEvent::USER_PICKED_CLOSE_DECK,
                 [this] { _requests.push_back("pick closed"); });
    owner.listen(*screen, GameUIEvent::USER_DISCARD_CARD,
                 [this](const CardId& card) { _requests.push_back("discard " + card.text()); });
    owner.listen(*screen, GameUIEvent::DECK_CUT_CLICKED, [this](const std::optional<int>& index) {
        // An empty index means that the player skipped the cut.
        _requests.push_back(index ? "cut " + std::to_string(*index) : "skip cut");
    });
}

void CardsTest::seatPlayers(const std::string& type, int seatCount) {
    std::vector<std::string> players{"asha", "ravi", "meena", "kiran", "dev", "tara"};
    // Two seats keep asha and ravi. Asha, the player at this phone, comes first and so always
    // stays.
    players.resize(static_cast<std::size_t>(seatCount));
    table->configure(type, seatCount);
    table->seats(players);
}

void CardsTest::sendDeal(std::string_view hand) {
    table->hand(hand);
    table->joker("c7");
    // Sent last: in a first deal it is the third message, so hand and joker are stored when the
    // cards are dealt.
    table->send("open_card", {{"open_card", "s4"}});
}

void CardsTest::startGame(std::string_view hand, const std::string& type, int seatCount) {
    seatPlayers(type, seatCount);
    table->state("play");
    sendDeal(hand);
    clock.advance(1500ms);
}

void CardsTest::pick(const std::string& player, const char* pile, const char* card, const char* openCard) {
    table->send("pick", {{"player_id", player}, {"pile", pile}, {"card", card}, {"open_card", openCard}});
}

void CardsTest::discard(const std::string& player, const char* card) {
    table->send("discard", {{"player_id", player}, {"card", card}});
}

void CardsTest::holdPicked(const char* card) {
    turn("asha");
    pick("asha", "closed", card);
    clock.advance(500ms);
    // Throws away the arrangement that the pick has reported, so that the test's next look starts
    // empty.
    requests();
}

} // namespace rummy::test
