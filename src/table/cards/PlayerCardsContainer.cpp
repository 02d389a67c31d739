/*
 * Keeps two records of the hand in step: the arrangement, which knows the groups and the
 * selection, and a map from each card's key to its view. Deals, picks, discards and sorts change
 * both, lay the row out again and then report the groups. A report goes out only when the number
 * of cards fits the turn; otherwise the hand is requested from the server. A discard takes two
 * steps: the request remembers which card was offered, and showDiscardCard later takes that card
 * out and flies it to the open pile.
 */
#include "table/cards/PlayerCardsContainer.h"

#include "core/GameProps.h"
#include "core/Guarded.h"
#include "model/GameMessageModel.h"
#include "model/events/GameUIEvent.h"
#include "rules/SortCards.h"
#include "table/TableContext.h"
#include "table/cards/PlayerCardComp.h"

#include <fmt/format.h>

#include <ranges>

// How cards come into the hand and leave it. HandTouches.cpp has the row and the finger.
namespace rummy::table {
namespace {

using model::GameUIEvent;
using rules::CardId;

constexpr platform::Point DEAL_START{417, 187};
constexpr double DEAL_START_SCALE = 0.2;
constexpr auto DEAL_FLIGHT = 400ms;
// Thirteen cards leave within 12 * 70 = 840 ms, and the last one lands at 1240 ms.
constexpr auto DEAL_STAGGER = 70ms;
/// Makes a card of the hand as large as one on a pile.
constexpr double PILE_SCALE = 1 / CardComp::HAND_SCALE;

// Each card ends with a tilde and each group with a bar, so the groups (a, b) and (c) read
// "a~b~|c~|".
std::string debugText(const rules::CardGroups& groups) {
    std::string text;
    for (const auto& group : groups) {
        for (const auto& card : group)
            text += card.text() + '~';
        text += '|';
    }
    return text;
}

} // namespace

PlayerCardsContainer::PlayerCardsContainer(const DisplayObject& closedDeck, const DisplayObject& openDeck)
    : _closedDeck(closedDeck), _openDeck(openDeck) {}

CardId PlayerCardsContainer::getSelectedCardValue() const {
    return _hand.selection().empty() ? CardId() : _hand.idOf(_hand.selection().front());
}

// True until distributePlayerCards has taken over the serial of the current hand.
bool PlayerCardsContainer::hasNewHand() const {
    return msgModel->game().handVO.serial != _dealtSerial;
}

void PlayerCardsContainer::distributePlayerCards(bool isCardInGame) {
    const auto& dealt = msgModel->game().handVO;
    _dealtSerial = dealt.serial;
    replaceCards(dealt.cards);
    // Only a fresh, ungrouped deal flies in. In a running game, or with groups already made, the
    // cards stay where replaceCards has just laid them out.
    if (!isCardInGame && !dealt.isCardsGrouped)
        flyInDealtCards();
    if (_hand.cardCount() == HAND_SIZE + 1)
        dispatch(GameUIEvent::DISPLAY_SHOW_BUTTON);
}

void PlayerCardsContainer::flyInDealtCards() {
    // The cards wait in one stack, each under the one that leaves after it, so each is drawn only from its
    // start: the stack looks the same, and the renderer does not paint a dozen cards under it in every frame.
    platform::Seconds delay{};
    // The last layout brought the cards to the front in hand order, so the last card lies on top
    // of the stack and is the one to show while they wait.
    std::optional<CardKey> top;
    for (const auto& card : std::views::join(_hand.groups()))
        top = card.key;
    for (const auto& card : std::views::join(_hand.groups())) {
        PlayerCardComp& view = viewOf(card.key);
        const platform::Point home = _layout.homeOf(card.key);
        view.setPosition(TableCanvas::centred(DEAL_START));
        view.setScale(DEAL_START_SCALE);
        view.setVisible(card.key == top);
        view.animate({.x = home.x,
                      .y = home.y,
                      .scale = 1,
                      .duration = DEAL_FLIGHT,
                      .delay = delay,
                      .onStart = [&view] { view.setVisible(true); },
                      .onComplete = [this] { repositionCards(); }});
        delay += DEAL_STAGGER;
    }
}

void PlayerCardsContainer::showPickCard() {
    const auto& pick = msgModel->game().pickCardVO;
    if (_hand.isEmpty() || pick.card.isEmpty()) {
        logTable("Requesting for hand due to playercards length zero at showpickcard");
        dispatch(GameUIEvent::SEND_HAND_REQUEST);
        return;
    }
    const CardKey key = _hand.addPicked(pick.card);
    auto& view = addCardView(key);
    // Has to run before the view is put on its pile: it lays out the row with the new card,
    // without which glideHome would find no place for it, and it moves the resting view home.
    repositionCards();
    view.setPosition((pick.isFromOpenPile() ? _openDeck : _closedDeck).position());
    view.setScale(PILE_SCALE);
    glideHome(key, PICK_FLIGHT);
    sendMeldGroups();
    dispatch(GameUIEvent::ENABLE_SHOW_BUTTON, true);
}

void PlayerCardsContainer::sendDiscardRequest(CardKey key) {
    // Kept until the discard is confirmed, when findDiscard gets it together with the card's id.
    _offeredCard = key;
    dispatch(GameUIEvent::USER_DISCARD_CARD, CardId(_hand.idOf(key)));
}

void PlayerCardsContainer::showDiscardCard(const CardId& card) {
    logTable("showDiscardCard start == at PlayerCardsContainer ");
    // There is room for one leaving card only. An earlier one still in flight is landed now, or
    // its view would never be removed.
    landDiscard();
    // The exchange uses up the offer, so it cannot be applied to a later discard.
    const auto key = _hand.findDiscard(card, std::exchange(_offeredCard, {}));
    if (!key) {
        logTable("Requesting for hand, which lacks the discarded card " + card.text());
        dispatch(GameUIEvent::UPDATE_OPEN_DECK_CARD);
        dispatch(GameUIEvent::SEND_HAND_REQUEST);
        return;
    }
    _hand.forgetPicked();
    // From here the card is in neither the hand nor the map, so the row closes up behind it. Its
    // view stays a child until landDiscard removes it.
    _leavingCard = &takeOut(*key);
    repositionCards();
    logTable("selected card discard animation started ===");
    dispatch(GameUIEvent::DISABLE_SORT_BUTTONS);
    dispatch(GameUIEvent::ENABLE_SHOW_BUTTON, false);
    _leavingCard->animate({.x = _openDeck.x(),
                           .y = _openDeck.y(),
                           .scale = PILE_SCALE,
                           .duration = DISCARD_FLIGHT,
                           .onComplete = [this] {
                               landDiscard();
                               _hand.clearSelection();
                               showSelection();
                               sendMeldGroups();
                           }});
}

// Ends the flight, whether it is complete or cut short by another discard or by destroy. The open
// pile is updated only now, so that the card does not appear there before it arrives. Without a
// leaving card nothing happens, which makes repeated calls harmless.
void PlayerCardsContainer::landDiscard() {
    if (!_leavingCard)
        return;
    removeChild(*std::exchange(_leavingCard, nullptr));
    logTable("open card update event is dispatching === :");
    dispatch(GameUIEvent::UPDATE_OPEN_DECK_CARD);
    dispatch(GameUIEvent::ENABLE_SORT_BUTTONS);
}

// Starting a show remembers the first selected card for discardSelectedCardForShow; any other call
// forgets it. While the flag is set, mayDiscard refuses, so the selection is shown again to update
// the Discard button.
void PlayerCardsContainer::setShowSelected(bool isShowSelected) {
    _isShowSelected = isShowSelected;
    _offeredCard.reset();
    if (isShowSelected && !_hand.selection().empty())
        _offeredCard = _hand.selection().front();
    showSelection();
}

void PlayerCardsContainer::discardSelectedCardForShow() {
    // After a reconnect the server repeats the show, whose card has long left the hand.
    if (_hand.cardCount() <= HAND_SIZE)
        return;
    const auto shown = std::exchange(_offeredCard, {});
    // The hand may have been replaced since the card was chosen, and its key is then no longer in
    // the map.
    if (!shown || !_views.contains(*shown)) {
        dispatch(GameUIEvent::SEND_HAND_REQUEST);
        return;
    }
    removeChild(takeOut(*shown));
    _hand.clearSelection();
    repositionCards();
}

void PlayerCardsContainer::sortCards(model::HandSort order) {
    if (_leavingCard)
        return;
    // Flattening gives up the present groups; the sort makes new ones. It runs before replaceCards
    // is entered, so if it throws the old cards are still in place.
    auto cards = rules::flatten(_hand.cardIds());
    if (std::erase(cards, CardId::back()) > 0)
        logTable(
            "Exception log at sortCardsComp :: PlayerCardsContainer : back card is added in player cards list");
    const auto sort = order == model::HandSort::SequencesFirst ? rules::SortCards::getSequence
                                                               : rules::SortCards::getTripplet;
    if (!cards.empty())
        core::guarded(
            "PlayerCardsContainer", "sortCards",
            [&] { replaceCards(sort(cards, msgModel->game().jokerVO.openJoker)); }, msgModel->tableID);
    sendMeldGroups();
}

void PlayerCardsContainer::checkForJoker() {
    for (auto* view : std::views::values(_views))
        view->checkForJoker(msgModel->game().jokerVO.jokerCard);
}

void PlayerCardsContainer::destroy() {
    // A leaving card is no longer in the map, so replaceCards would not remove its view.
    landDiscard();
    _isShowSelected = false;
    replaceCards({});
}

void PlayerCardsContainer::replaceCards(const rules::CardGroups& groups) {
    for (const auto& [key, view] : std::exchange(_views, {}))
        removeChild(*view);
    _hand.replace(groups);
    // Each card needs its view before repositionCards runs, since that looks up a view for each
    // card in the hand.
    for (const auto& card : std::views::join(_hand.groups()))
        addCardView(card.key);
    repositionCards();
}

PlayerCardComp& PlayerCardsContainer::addCardView(CardKey key) {
    auto& view = add<PlayerCardComp>(_hand.idOf(key));
    view.checkForJoker(msgModel->game().jokerVO.jokerCard);
    // Entered before listenToCard, which finds the view by its key. The card must already be in
    // the hand, as its id is read from there.
    _views[key] = &view;
    listenToCard(key);
    return view;
}

// Detaches a card from the hand but leaves its view on display, so the caller has to remove it.
// Touches are stopped first, because their handlers look the card up by a key that is about to
// vanish. The view is made visible since it may still have been waiting to fly in.
PlayerCardComp& PlayerCardsContainer::takeOut(CardKey key) {
    auto& view = viewOf(key);
    view.stopTouches();
    view.cancelTweens();
    view.setVisible(true);
    view.showFaded(false);
    _views.erase(key);
    _hand.remove(key);
    return view;
}

void PlayerCardsContainer::sendMeldGroups() {
    const bool wasEverDealt = _dealtSerial != 0;
    // Before the first deal the serial is 0 and the count is not checked at all, so an empty table
    // does not request a hand.
    if (wasEverDealt && validateCardCount())
        dispatch(GameUIEvent::DO_MELD_GROUPS_CARDS, _hand.cardIds());
}

// Expects 14 cards after a pick and 13 otherwise. When the player's own show has taken one of the
// 14, the 13 left are accepted although the turn still says picked. A mismatch is not only
// reported to the caller: it also requests the hand anew.
bool PlayerCardsContainer::validateCardCount() {
    const auto& game = msgModel->game();
    const bool isCardPicked = game.turnVO.isCardPicked;
    const std::size_t expected = isCardPicked ? HAND_SIZE + 1 : HAND_SIZE;
    // A show takes the fourteenth card without a discard, so the turn record does not know of it.
    if (_hand.cardCount() == expected || (isCardPicked && isOwn(game.showVO.playerId)))
        return true;
    logTable(
        fmt::format("Meld group cards mismatch with {} cards in validateCardCount :: PlayerCardsContainer : "
                    "debugString =={}",
                    expected, debugText(_hand.cardIds())));
    dispatch(GameUIEvent::SEND_HAND_REQUEST);
    return false;
}

} // namespace rummy::table
