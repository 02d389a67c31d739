/*
 * Shows the course of a running game in the card area: turns, picks, discards, shows, declares and
 * drops. The player's own picks and discards are handed to the hand component, while those of
 * others are drawn with one flying card, `_userPickCard`. An own discard waits in `_landingCard`
 * until the hand's UPDATE_OPEN_DECK_CARD event puts it on the pile. showOpenCard() drops both, so
 * the newest open card wins over pictures still under way. `_lastHand`, saved when the hand is
 * cleaned up, supplies a returned declare and the faded cards.
 */
#include "table/cards/TableCardsView.h"

#include "core/GameProps.h"
#include "model/events/GameUIEvent.h"
#include "table/TableContext.h"
#include "table/cards/Piles.h"
#include "table/cards/PlayerCardsContainer.h"
#include "table/cards/PlayerStanding.h"
#include "table/cards/UserButtonsComp.h"
#include "table/cards/UserDiscardSummaryComp.h"
#include "table/cards/UserTableCards.h"

#include <algorithm>

// The card area during a game: turns, shows and drops.
namespace rummy::table {
namespace {

using model::GameUIEvent;
using platform::Point;
using rules::CardId;
using rules::RummyEnums;

constexpr double PICK_LANDING_SHIFT = 20;
constexpr double PICK_LANDING_SCALE = 0.25;
constexpr double DISCARD_START_SCALE = 0.2;

/// From the top of the seat view to the top of its discard panel.
constexpr double PANEL_AT_BOTTOM_SEAT = -32;
constexpr double PANEL_AT_TOP_SEAT = 50;
constexpr double PANEL_MARGIN = 4;

constexpr double FADED_CARD_STEP = 30;

} // namespace

void TableCardsView::handleState() {
    if (!game().stateVO.isBetweenGames())
        return;
    // An offer still on its timer would otherwise bring up the sort buttons after the game has
    // ended.
    _sortOffer.cancel();
    _userButtonsComp->hideSortButonsOnCards();
}

void TableCardsView::showCloseDeck() {
    _closedDeck->setVisible(true);
}

void TableCardsView::hideCloseDeck() {
    _closedDeck->setVisible(false);
}

void TableCardsView::showTurnChange() {
    const bool isMine = isOwn(game().turnVO.playerId);
    // A drop armed earlier is sent as soon as the turn arrives. The return leaves `_myTurn` and
    // the piles as they were, so no pick is opened for a player who is leaving the game.
    if (isMine && getDropButtonState()) {
        logTable("Sending mid drop due to store drop button state :true");
        dispatch(GameUIEvent::DROP_CARDS);
        return;
    }
    _myTurn = isMine;
    enablePiles(isMine);
    // Depends on the pick alone and not on whose turn it is, so the button can be enabled before
    // the player's own turn comes.
    _userButtonsComp->dropBtnEnabled(!game().turnVO.isCardPicked);
    if (game().tableConfigVO.isPointsTable() && game().gameInfoVO.isPlayerActive)
        _userButtonsComp->enableDropAndGo(isMine);
    if (isMine)
        playSound("turnbell");
}

// Applies the remembered turn to the present state: outside STATE_PLAY the piles stay disabled
// even for the player whose turn it is.
void TableCardsView::followTurn() {
    enablePiles(_myTurn && game().stateVO.state == RummyEnums::STATE_PLAY);
}

void TableCardsView::disableSortButton() {
    _userButtonsComp->sortBtnEnable(false);
}

void TableCardsView::enableSortButton() {
    _userButtonsComp->sortBtnEnable(true);
}

void TableCardsView::showPickCard() {
    const auto& pick = game().pickCardVO;
    enableSortButton();
    // Must run before `_lastTurnPlayer` is renewed. If A picks and discards and B then takes from
    // the open pile, the field still names A here, whose discard is the one taken, and names B
    // from the next line on.
    if (pick.isFromOpenPile() && !isOwn(pick.playerId))
        game().discardSummaryVO.setDiscardCardPicked(_lastTurnPlayer);
    _lastTurnPlayer = game().turnVO.playerId;
    // Has to come before the flight, since showOpenCard() removes the flying card and would take
    // away the one launched below.
    showOpenCard(pick.openCard);
    playSound("pick");

    if (isOwn(pick.playerId)) {
        _userButtonsComp->dropBtnEnabled(false);
        _playerCardsComp->showPickCard();
        return;
    }
    const Point seat = UserTableCards::cardPoint(clientSeatOf(pick.playerId));
    // Another player's pick flies face down from either pile; only the starting point tells which
    // pile it came from.
    launchCard(CardId::back(), pick.isFromOpenPile() ? _openDeck->position() : _closedDeck->position())
        .animate({.x = seat.x + PICK_LANDING_SHIFT,
                  .y = seat.y,
                  .scale = PICK_LANDING_SCALE,
                  .duration = PlayerCardsContainer::PICK_FLIGHT,
                  .onComplete = [this] { removeFlyingCard(); }});
}

void TableCardsView::showJokerPickErrorMessage() {
    // Both flags are taken back so that the turn counts as one without a pick again.
    game().turnVO.isCardPicked = false;
    game().pickCardVO.isPickCardRequestSent = false;
    enableSortButton();
    _openDeck->showJokerPickError();
}

void TableCardsView::showDiscardCard() {
    const auto& discard = game().discardCardVO;
    enableSortButton();
    game().discardSummaryVO.setDiscardCard(discard.playerId, discard.card);
    playSound("discard");

    if (isOwn(discard.playerId)) {
        // Set before the hand is told, so that the landing event finds the card however soon it is
        // sent.
        _landingCard = discard.card;
        _playerCardsComp->showDiscardCard(discard.card);
        return;
    }
    auto& card = launchCard(discard.card, UserTableCards::cardPoint(clientSeatOf(discard.playerId)));
    card.setScale(DISCARD_START_SCALE);
    // The id is copied into the callback, because the discard record may hold another card by the
    // time the flight ends.
    card.animate({.x = _openDeck->x(),
                  .y = _openDeck->y(),
                  .scale = 1,
                  .duration = PlayerCardsContainer::DISCARD_FLIGHT,
                  .onComplete = [this, id = discard.card] { showOpenCard(id); }});
}

void TableCardsView::returnOfferedCard() {
    _playerCardsComp->repositionCards();
}

void TableCardsView::showDiscardedCard() {
    showOpenCard(game().openCard.card.value_or(CardId()));
}

// Forgetting `_landingCard` keeps a late landing event from laying an older discard over this
// card. An empty id stands for no open card, as showDiscardedCard() passes when the record has
// none.
void TableCardsView::showOpenCard(const CardId& card) {
    removeFlyingCard();
    _landingCard.reset();
    _openDeck->showOpenCard(card);
}

// One card flies at a time: a new launch removes the previous one, even in mid-flight. The card
// takes no touches, so it cannot catch a tap meant for what lies beneath.
platform::DisplayObject& TableCardsView::launchCard(const CardId& card, Point start) {
    removeFlyingCard();
    _userPickCard = &add<CardComp>(card);
    _userPickCard->setTouchable(false);
    _userPickCard->setPosition(start);
    return *_userPickCard;
}

void TableCardsView::removeFlyingCard() {
    if (_userPickCard)
        removeChild(*std::exchange(_userPickCard, nullptr));
}

void TableCardsView::showAutoPlayIcon(int clientSeat, bool isAutoPlay) {
    if (auto* row = rowOf(clientSeat))
        row->showAutoPlayIcon(isAutoPlay);
}

// Works as a toggle: while the panel is open, a call for any seat, even a different one, closes it
// and does not move it there.
void TableCardsView::showDiscardPanel(const std::string& playerId, int seatNumber,
                                      const DisplayObject& seatView) {
    if (_discardContainer->isVisible()) {
        _discardContainer->hide();
        return;
    }
    const auto canvas = TableCanvas::size();
    // The seat view may have another parent, so its top goes through global coordinates into those
    // of the card area.
    const double seatTop = globalToLocal(seatView.localToGlobal({})).y;
    const Point topCentre = seatNumber == 0
                                ? Point{canvas.width / 2, seatTop + PANEL_AT_BOTTOM_SEAT}
                                : Point{seatView.boundsIn(*this).center().x, seatTop + PANEL_AT_TOP_SEAT};

    // Centred under an outer seat, the panel would reach beyond the screen.
    const auto panel = UserDiscardSummaryComp::SIZE;
    const Point limit{canvas.width - panel.width - PANEL_MARGIN,
                      canvas.height - core::GameProps::TOPBAR_HEIGHT - panel.height - PANEL_MARGIN};
    // On a canvas 1000 wide with a panel 200 wide, limit.x is 1000 - 200 - 4 = 796. A seat centred
    // at 950 asks for x = 850 and gets 796; one at 50 asks for -50 and gets 4. std::clamp needs
    // its lower bound not above the upper, so the canvas must be at least the panel's width plus
    // 8.
    _discardContainer->setPosition(std::clamp(topCentre.x - panel.width / 2, PANEL_MARGIN, limit.x),
                                   std::min(topCentre.y, limit.y));
    _discardContainer->alias = playerId;
    _discardContainer->show();
}

void TableCardsView::updateDiscardSummaryUI() {
    if (_discardContainer->isVisible())
        _discardContainer->show();
}

CardId TableCardsView::getSelectedCardValue() const {
    return _playerCardsComp->getSelectedCardValue();
}

void TableCardsView::setShowSelected(bool isShowSelected) {
    _playerCardsComp->setShowSelected(isShowSelected);
    // The show button needs a card picked in this turn and no show already placed.
    _userButtonsComp->showBtnEnable(!isShowSelected && game().turnVO.isCardPicked);
}

// At a table for two, a show by either player takes the drop button away; at larger tables only
// the player who shows loses it.
void TableCardsView::onShowCard() {
    if (game().tableConfigVO.maximumNumberOfPlayers == 2)
        showDropButton(false);
    _showCardDeck->show();
    if (isOwn(game().showVO.playerId) && PlayerStanding(*msgModel).isContending()) {
        showDeclareButton();
        showDropButton(false);
        _playerCardsComp->discardSelectedCardForShow();
    }
}

void TableCardsView::showDeclareButton() {
    if (!PlayerStanding(*msgModel).isContending())
        return;
    // After a reconnect the declare can be due before the hand is back, which then brings DECLARE along.
    _isDeclareDue = !_playerCardsComp->isCardsInGame();
    _userButtonsComp->declareBtnVisible(!_isDeclareDue);
}

void TableCardsView::onMeldPreviewResponse() {
    // The groups are read before the clean-up empties the hand; in the reverse order the request
    // would carry no cards. The clean-up also keeps them in `_lastHand`, from which
    // returnDeclaredHand() can restore them.
    const auto groups = _playerCardsComp->getMeldCardsData();
    cleanUpPlayerCards();
    dispatch(GameUIEvent::REQUEST_MELD_CARDS, groups);
}

void TableCardsView::returnDeclaredHand() {
    if (!PlayerStanding(*msgModel).isContending())
        return;
    // A hand still on the table keeps its present arrangement. The cards must be back before
    // showDeclareButton(), which with an empty hand would only note the declare as due.
    if (!_playerCardsComp->isCardsInGame())
        _playerCardsComp->replaceCards(_lastHand);
    _playerCardsComp->setShowSelected(true);
    _userButtonsComp->sortBtnVisible(true);
    showDeclareButton();
}

void TableCardsView::showWrongCardToOpenDeck() {
    // The record is changed first because showDiscardedCard() reads the open card from it.
    game().openCard.card = game().meldVO.card;
    showDiscardedCard();
    _showCardDeck->hide();
}

void TableCardsView::showDropButton(bool isShown) {
    _userButtonsComp->dropBtnVisible(isShown);
}

bool TableCardsView::getDropButtonState() const {
    return _userButtonsComp->dropBtnSelected();
}

void TableCardsView::showDropSelected(bool isArmed) {
    // Disarming needs no seat: a drop left armed would throw away the player's next game.
    if (!isArmed || PlayerStanding(*msgModel).isPlaying)
        _userButtonsComp->dropBtnSelected(isArmed);
}

void TableCardsView::resetDropButtonState() {
    showDropSelected(false);
}

void TableCardsView::discardDropAndGo() {
    _userButtonsComp->dropAndGoDiscarded();
}

void TableCardsView::onDropCards() {
    if (_playerCardsComp->isCardsInGame())
        _userButtonsComp->hideSortButonsOnCards();
    playSound("dropSound");
}

void TableCardsView::showDropIcon(int clientSeat) {
    const auto& seats = game().seatsVO.seats;
    // A negative seat turns into a huge index here, so the range check below rejects it too.
    const auto index = static_cast<std::size_t>(clientSeat);
    // With two seats a drop ends the game.
    if (seats.size() <= 2 || index >= seats.size() || !seats[index])
        return;
    const auto& meld = game().meldVO;
    // The meld record describes one player's show, so the id must match as well; another seat that
    // goes out at that time gets the plain drop icon.
    const bool isWrongShow =
        meld.showResult == RummyEnums::PLAYERSTATE_WORNGSHOW && meld.playerId == seats[index]->id;
    if (isOwn(seats[index]->id))
        showMyDropIcon(seats[index]->state);
    else
        rowOf(clientSeat)
            ->showDropIcon(isWrongShow ? RummyEnums::PLAYERSTATE_WORNGSHOW : RummyEnums::PLAYERSTATE_DROPPED);
}

void TableCardsView::showMyDropIcon(std::string_view state) {
    if (state == RummyEnums::PLAYERSTATE_WORNGSHOW)
        _userWrongShowIcon->setVisible(true);
    else if (state == RummyEnums::PLAYERSTATE_DROPPED)
        _userDropIcon->setVisible(true);
}

void TableCardsView::toggleFadedHand() {
    if (!_droppedCardsContainer->children().empty()) {
        _droppedCardsContainer->removeChildren();
        return;
    }
    double x = 0;
    // The arrangement saved at clean-up is preferred; the server's hand record serves when none
    // was saved.
    for (const auto& card : rules::flatten(_lastHand.empty() ? game().handVO.cards : _lastHand)) {
        auto& view = _droppedCardsContainer->add<CardComp>(card);
        view.showFaded();
        // std::exchange gives the old x and stores the next, so the cards lie at 0, 30, 60 and so
        // on.
        view.setX(std::exchange(x, x + FADED_CARD_STEP));
    }
}

} // namespace rummy::table
