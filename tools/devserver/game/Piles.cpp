/*
 * Builds the shuffled deck and moves cards between the closed and the open pile. deal() first
 * takes the stacked cards out of the deck, then fills up the hands and turns up the joker and the
 * open card; later draws come from the back of either pile. Drawing from an empty pile throws.
 */
#include "devserver/game/Piles.h"

#include <algorithm>
#include <stdexcept>

namespace rummy::devserver {
namespace {

CardGroup onePack() {
    CardGroup pack;
    for (const auto suit :
         {rules::Suit::Clubs, rules::Suit::Diamonds, rules::Suit::Hearts, rules::Suit::Spades})
        for (int rank = rules::ACE; rank <= rules::KING; ++rank)
            pack.emplace_back(suit, rank);
    return pack;
}

CardId takeTop(CardGroup& pile) {
    if (pile.empty())
        throw std::logic_error("the pile is empty");
    CardId card = pile.back();
    pile.pop_back();
    return card;
}

} // namespace

Piles::Piles(bool hasJokers, std::mt19937& random) : _hasJokers(hasJokers), _random(random) {
    for (int pack = 0; pack < PACKS; ++pack) {
        std::ranges::copy(onePack(), std::back_inserter(_closed));
        if (hasJokers)
            _closed.push_back(CardId::printedJoker());
    }
    std::ranges::shuffle(_closed, _random);
}

void Piles::cut(std::size_t index) {
    // The card at the index goes to the bottom and the one before it becomes the top: a b c d cut
    // at 1 turns into b c d a, and a is drawn first.
    std::ranges::rotate(_closed, _closed.begin() + static_cast<std::ptrdiff_t>(index % _closed.size()));
}

CardGroups Piles::deal(std::size_t players, const StackedDeal& stacked) {
    CardGroups hands = stacked.hands;
    hands.resize(players);
    // The stacked cards leave the deck before anything is drawn, or a random draw could take one
    // of them.
    for (const CardGroup& cards :
         {rules::flatten(hands), stacked.closed, CardGroup{stacked.joker, stacked.open}})
        for (const CardId& card : cards)
            if (!card.isEmpty())
                takeOut(card);

    for (CardGroup& hand : hands)
        while (hand.size() < HAND_SIZE)
            hand.push_back(drawClosed());
    if (_hasJokers) {
        _cutJoker = stacked.joker.isEmpty() ? drawClosed() : stacked.joker;
        findJokers();
    }
    const CardId open = stacked.open.isEmpty() ? drawClosed() : stacked.open;

    if (stacked.isClosedPileComplete)
        _open.swap(_closed);
    _open.push_back(open);
    // Reversed, since the pile is drawn from its back: the first card listed must be stored last.
    _closed.insert(_closed.end(), stacked.closed.rbegin(), stacked.closed.rend());
    return hands;
}

CardId Piles::drawClosed() {
    return takeTop(_closed);
}

CardId Piles::drawOpen() {
    return takeTop(_open);
}

void Piles::reshuffle() {
    const CardId top = drawOpen();
    _closed = std::exchange(_open, {top});
    std::ranges::shuffle(_closed, _random);
}

void Piles::takeOut(const CardId& card) {
    const auto found = std::ranges::find(_closed, card);
    if (found == _closed.end())
        throw std::invalid_argument("the deck has no further " + card.text() + " to stack");
    _closed.erase(found);
}

void Piles::findJokers() {
    // One pack is searched, so each wild card is listed once although the deck holds it twice.
    std::ranges::copy_if(onePack(), std::back_inserter(_jokers),
                         [&](const CardId& card) { return card.isWildUnder(_cutJoker); });
    _jokers.push_back(CardId::printedJoker());
}

} // namespace rummy::devserver
