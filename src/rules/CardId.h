#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rummy::rules {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

/// Rank values: the ace is low here, and two to ten are their own number.
inline constexpr int ACE = 1;
inline constexpr int QUEEN = 12;
inline constexpr int KING = 13;

inline constexpr int CARDS_PER_PACK = 52;

/// A card's name on the wire and in the atlas: a suit letter and a rank letter ("h7"), or "fj".
///
/// Any text is kept as it came, so that a card goes back to the server exactly as it was named.
/// The empty id stands for "no card".
class CardId {
public:
    CardId() = default;
    CardId(std::string text) : _text(std::move(text)) {}
    CardId(const char* text) : _text(text) {}
    /// The card of that suit and rank value, `ACE` to `KING`.
    CardId(Suit suit, int rank);

    static CardId printedJoker() { return "fj"; }
    /// The picture of a card lying face down; not a card of the game.
    static CardId back() { return "back"; }

    const std::string& text() const { return _text; }
    bool isEmpty() const { return _text.empty(); }
    bool isPrintedJoker() const { return _text == "fj"; }
    /// Whether this is one of the 52 cards or the printed joker.
    bool isValid() const { return position().has_value(); }

    /// Suit and rank are none for everything but the 52 cards.
    std::optional<Suit> suit() const;
    std::optional<int> rank() const;
    /// The place in card order: 0 the printed joker, then each suit from its two up to its ace.
    std::optional<int> position() const;

    /// Whether the table's cut joker makes this card wild: its own rank, or the aces when the
    /// printed joker was cut. The printed joker is a joker in its own right, never a wild one.
    bool isWildUnder(const CardId& cutJoker) const;

    bool operator==(const CardId&) const = default;

private:
    std::string _text;
};

/// Cards that lie together, left to right.
using CardGroup = std::vector<CardId>;
/// A hand's arrangement, left to right: `meld_groups` on the wire.
using CardGroups = std::vector<CardGroup>;

/// Every card of the groups, in order.
CardGroup flatten(const CardGroups& groups);

/// The groups as one line, "h2,h3,h4&c9,s9", and back.
std::string toHandText(const CardGroups& groups);
CardGroups fromHandText(std::string_view text);

/// Lets a JSON library write a card, and so a group or a hand, as plain text.
template <class Json>
void to_json(Json& json, const CardId& card) {
    json = card.text();
}

} // namespace rummy::rules
