/*
 * Plays at a table by touching the client's screen, mostly sensibly and sometimes not. Each act
 * answers a leftover dialog or makes one move that fits the state of the server, and after a move
 * the network may break and time passes. What to play comes from the server's advice, but it is
 * carried out only through taps and drags. Views are looked up anew for every move, because
 * messages may have changed them.
 */
#include "e2e/RestlessPlayer.h"

#include "table/cards/Piles.h"
#include "table/cards/PlayerCardComp.h"

namespace rummy::test {

using platform::Point;
using rules::CardGroup;
using rules::RummyEnums;
using table::PlayerCardComp;

namespace {

/// On the strip that shows of a covered card.
constexpr Point GRIP{10, 30};

// Judged by the look alone: any filter that changes pure white counts as a selection.
bool isSelected(const PlayerCardComp& card) {
    return card.effectiveFilter().apply(0xFFFFFF) != 0xFFFFFF;
}

} // namespace

// The order of the branches carries the rules. A table's deal is used only after isAwaited has
// found one, and an awaited player who is not on turn can only be due to declare. Fidgeting is
// twice as likely while the game waits for the player.
void RestlessPlayer::act() {
    if (answerDialog())
        return;
    if (_server.state() == RummyEnums::STATE_DECKCUT && _phone.shows("Skip"))
        _phone.tap(_chance.oneIn(2) ? "Skip" : "back_perspective");
    else if (_chance.oneIn(isAwaited() ? 4 : 8))
        fidget();
    else if (!isAwaited())
        _test.clock.advance(_chance.upTo(1s));
    else if (!_server.isPlayersTurn())
        declare();
    else if (_server.table()->deal()->hasPicked())
        endTurn();
    else
        pick();
    _network.mayBreak(150);
    pause();
}

bool RestlessPlayer::isAwaited() const {
    const devserver::Player* player = _server.player();
    const devserver::Deal* deal = _server.table()->deal();
    // A player with a result has finished this deal, and nothing more is expected of them.
    if (!player || !deal || !deal->includes(*player) || player->result)
        return false;
    // During a meld everyone still in the deal is awaited, but during a show only the player whose
    // turn it is.
    return _server.isPlayersTurn() || _server.state() == RummyEnums::STATE_MELD ||
           (_server.state() == RummyEnums::STATE_SHOW && deal->current() == player);
}

std::vector<PlayerCardComp*> RestlessPlayer::cardViews() const {
    auto views = _phone.all<PlayerCardComp>();
    std::erase_if(views, [](const PlayerCardComp* view) { return !view->isTouchable(); });
    // Left to right, which select depends on; cards at the same place keep their order.
    std::ranges::stable_sort(views, {}, &PlayerCardComp::x);
    return views;
}

/// A question that is still open is one that the player has lost track of.
bool RestlessPlayer::answerDialog() {
    return isAwaited() && (_test.tryTap("Ok") || _test.tryTap("No") || _test.tryTap("Cancel"));
}

void RestlessPlayer::pick() {
    if (_chance.oneIn(60))
        return confirm("DropNormal");
    // The comparison flips the sound choice one time in ten: "open" becomes the closed pile, and
    // the other way round.
    const bool isOpen = (_server.soundPile() == "open") != _chance.oneIn(10);
    const auto tapPile = [this](const auto& piles) {
        if (!piles.empty())
            _phone.tap(*piles.front());
    };
    // One pick in five is a double tap, which must not upset the client.
    for (int taps = _chance.oneIn(5) ? 2 : 1; taps > 0; --taps)
        isOpen ? tapPile(_phone.all<table::OpenDeck>()) : tapPile(_phone.all<table::ClosedDeck>());
}

void RestlessPlayer::endTurn() {
    const devserver::Advice advice = _server.soundDiscard();
    // One time in eighty the player shows a hand that is not ready.
    if (advice.canShow || _chance.oneIn(80)) {
        if (select({advice.discard}))
            confirm("SHOW");
    } else if (_chance.oneIn(2)) {
        if (select({advice.discard}))
            _test.tryTap("Discard");
    } else {
        const auto views = cardViews();
        const auto card = std::ranges::find(views, advice.discard, &PlayerCardComp::cardValue);
        const auto piles = _phone.all<table::OpenDeck>();
        // If the card or the pile is not on the screen, nothing happens, and a later act tries
        // again.
        if (card != views.end() && !piles.empty())
            drag(**card, Phone::centerOf(*piles.front()));
    }
}

void RestlessPlayer::declare() {
    const auto jokers = _server.table()->deal()->piles().jokers();
    // Groups of one card need no button. The declaration follows even if some group could not be
    // selected.
    for (const CardGroup& group : devserver::arrange(rules::flatten(_server.hand()), jokers))
        if (group.size() > 1 && select(group))
            _test.tryTap("Group");
    _network.mayBreak(8);
    confirm("DECLARE");
}

void RestlessPlayer::fidget() {
    const auto views = cardViews();
    if (views.empty())
        return;
    const PlayerCardComp& card = *_chance.among(views);
    const PlayerCardComp& other = *_chance.among(views);
    const std::size_t whim = _chance.below(100);
    if (whim < 45) {
        // Lands around the other card: a share of 0.5 for both gives an offset of 0 and 20. Points
        // outside the stage are skipped below.
        const Point to = other.localToGlobal({200 * _chance.share() - 100, 160 * _chance.share() - 60});
        if (_phone.stage().localBounds().contains(to))
            drag(card, to);
    } else if (whim < 65) {
        // Both draws may give the same card. Its value is then wanted twice, and without a second
        // such card select fails and no group is made.
        if (select({card.cardValue(), other.cardValue()}))
            _test.tryTap("Group");
    } else if (whim < 85) {
        _test.tryTap(_chance.among(std::array{"Sort", "SortSeqNormal", "SortSetNormal"}));
    } else if (whim < 97) {
        _phone.tap(card.localToGlobal(GRIP));
    } else if (whim < 99) {
        _test.tryTap("refresh");
    } else {
        confirm("DropNormal");
    }
}

// Makes the selection exactly these cards by tapping only those whose state is wrong: with 9
// selected and 7 wanted, both are tapped. Each match uses up one wanted value, so duplicates are
// counted properly. The result tells whether all cards were found, not whether the taps took
// effect.
bool RestlessPlayer::select(const CardGroup& cards) {
    CardGroup missing = cards;
    std::vector<Point> taps;
    // From the right, since a new group goes to the left end.
    const auto views = cardViews();
    for (const PlayerCardComp* view : views | std::views::reverse) {
        const auto found = std::ranges::find(missing, view->cardValue());
        const bool isWanted = found != missing.end();
        if (isWanted)
            missing.erase(found);
        if (isWanted != isSelected(*view))
            taps.push_back(view->localToGlobal(GRIP));
    }
    // Tapped only after the scan, so that no tap can change the views while they are being read.
    for (const Point point : taps)
        _phone.tap(point);
    return missing.empty();
}

void RestlessPlayer::drag(const PlayerCardComp& card, Point to) {
    // The card is not used after this, since its view may be gone once time passes during the
    // drag.
    const Point from = card.localToGlobal(GRIP);
    _phone.press(from);
    _phone.moveTo((from + to) * 0.5);
    // The longer drags outlast a reconnect, or another player's move.
    _network.mayBreak(20);
    _test.clock.advance(50ms + _chance.upTo(_chance.oneIn(5) ? 3s : 0.4s));
    _phone.moveTo(to);
    _phone.release();
}

// Does nothing if the button is missing. The break and the pause fall between button and question,
// so "Yes" may find no dialog, which is accepted.
void RestlessPlayer::confirm(std::string_view button) {
    if (!_test.tryTap(button))
        return;
    _network.mayBreak(8);
    pause();
    _test.tryTap("Yes");
}

/// Mostly shorter than a card's flight.
void RestlessPlayer::pause() {
    _test.clock.advance(_chance.upTo(_chance.oneIn(3) ? 1.5s : 0.2s));
}

} // namespace rummy::test
