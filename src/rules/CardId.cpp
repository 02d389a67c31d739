/*
 * Builds and reads card ids of two characters, suit before rank, and turns groups of cards into
 * hand text and back. Suit, rank and position are parsed from the id's text by `faceOf` at each
 * call, so an id that it cannot read is still a value, only one without suit or rank.
 */
#include "rules/CardId.h"

#include <ranges>

namespace rummy::rules {
namespace {

// A letter's index is its value, as a `Suit` or as a rank counted from `ACE`, so the order here
// must match both.
constexpr std::string_view SUIT_LETTERS = "cdhs";
constexpr std::string_view RANK_LETTERS = "a23456789tjqk";

struct Face {
    Suit suit;
    int rank;
};

std::optional<Face> faceOf(std::string_view id) {
    if (id.size() != 2)
        return std::nullopt;
    const auto suit = SUIT_LETTERS.find(id[0]);
    const auto rank = RANK_LETTERS.find(id[1]);
    if (suit == std::string_view::npos || rank == std::string_view::npos)
        return std::nullopt;
    return Face{static_cast<Suit>(suit), static_cast<int>(rank) + ACE};
}

} // namespace

// `at` throws `std::out_of_range` for a suit or rank that has no letter.
CardId::CardId(Suit suit, int rank)
    : _text{SUIT_LETTERS.at(static_cast<std::size_t>(suit)),
            RANK_LETTERS.at(static_cast<std::size_t>(rank - ACE))} {}

std::optional<Suit> CardId::suit() const {
    const auto face = faceOf(_text);
    return face ? std::optional(face->suit) : std::nullopt;
}

std::optional<int> CardId::rank() const {
    const auto face = faceOf(_text);
    return face ? std::optional(face->rank) : std::nullopt;
}

std::optional<int> CardId::position() const {
    const auto face = faceOf(_text);
    if (!face)
        return isPrintedJoker() ? std::optional(0) : std::nullopt;
    // The ace goes last in its suit: with `ACE` 1 and `KING` 13, a two takes place 1, a king 12
    // and an ace 13. Suit 0 thus fills 1 to 13, which leaves 0 to the printed joker.
    const int placeInSuit = face->rank == ACE ? KING : face->rank - 1;
    return KING * static_cast<int>(face->suit) + placeInSuit;
}

bool CardId::isWildUnder(const CardId& cutJoker) const {
    const auto wildRank = cutJoker.isPrintedJoker() ? std::optional(ACE) : cutJoker.rank();
    // Two empty optionals compare equal, so without the first test a card with no rank would be
    // wild under a cut joker with none.
    return wildRank && rank() == wildRank;
}

CardGroup flatten(const CardGroups& groups) {
    CardGroup cards;
    for (const auto& group : groups)
        cards.insert(cards.end(), group.begin(), group.end());
    return cards;
}

std::string toHandText(const CardGroups& groups) {
    std::string text;
    for (const auto& group : groups) {
        // '&' goes before a group's first card and ',' before the others, as in "ca,c2&hk". An
        // empty group leaves no trace.
        char separator = '&';
        for (const auto& card : group) {
            if (!text.empty())
                text += separator;
            text += card.text();
            separator = ',';
        }
    }
    return text;
}

CardGroups fromHandText(std::string_view text) {
    CardGroups groups;
    // Empty text gives no groups, whereas "ca&&hk" gives three, the middle one empty.
    for (const auto groupText : std::views::split(text, '&')) {
        auto& group = groups.emplace_back();
        for (const auto id : std::views::split(groupText, ','))
            group.emplace_back(std::string(id.begin(), id.end()));
    }
    return groups;
}

} // namespace rummy::rules
