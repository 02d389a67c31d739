#pragma once

#include "platform/Time.h"
#include "rules/CardId.h"
#include "rules/RummyEnums.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace rummy::model {

/// The table's current round.
struct RoundVO {
    std::string roundId;
    /// The last "round_id" named the round that the table was in already, as a reconnect does.
    bool isRepeat = false;
};

/// The game server's version.
struct VersionVO {
    std::string version;
};

/// The number of the game within the round, from "1"; "0" while the table waits or starts.
struct GameIdVO {
    std::string gameId;
};

/// The phase that the table is in.
struct StateVO {
    /// One of the table states of `RummyEnums`; empty before the first "state" message.
    std::string state;
    bool extended = false;
    double startTime = std::numeric_limits<double>::quiet_NaN();
    /// Seconds left when the message came; the client does not advance it.
    double remainingTime = std::numeric_limits<double>::quiet_NaN();
    /// When the message came, on the platform clock.
    platform::Seconds receivedAt{};

    /// Whether the table waits for players or counts down to the start.
    bool isBeforeStart() const {
        return state == rules::RummyEnums::STATE_WAITING || state == rules::RummyEnums::STATE_STARTING;
    }
    /// Whether no game is under way: before the start, or while results are shown.
    bool isBetweenGames() const {
        return isBeforeStart() || state == rules::RummyEnums::STATE_SCORE ||
               state == rules::RummyEnums::STATE_WINNER;
    }
};

/// One player's toss card.
struct TossCardDetailsVO {
    std::string alias;
    rules::CardId card;
};

/// The cards of the last toss.
struct TossCardsVO {
    std::vector<TossCardDetailsVO> tossCards;
};

/// Where the deck was cut.
struct DeckCutVO {
    int cardIndex = 0;
};

/// The player's cards as the last "hand" message gave them; picks and discards do not change it.
struct HandVO {
    rules::CardGroups cards;
    /// The message carried more than one group.
    bool isCardsGrouped = false;
    /// Counts the table's "hand" messages, so that a view can tell a new hand from one it has seen.
    int serial = 0;
};

/// The jokers of the current game.
struct JokerVO {
    /// The cut joker, lying face up.
    rules::CardId openJoker;
    /// The cut joker by which wild cards are marked; empty from a reconnect to the next "joker".
    rules::CardId jokerCard;
    /// Every id that the server counts as wild.
    rules::CardGroup jokers;
};

/// The top of the open pile.
struct OpenCardVO {
    /// None until the server has spoken of the pile; the empty id when the pile is empty.
    std::optional<rules::CardId> card;
};

/// Whose turn it is.
struct TurnVO {
    std::string playerId;
    bool hasPickedCard = false;
    bool firstPick = false;
    /// The client's own flag: the player holds a picked, fourteenth card.
    bool isCardPicked = false;
};

/// The last pick.
struct PickCardVO {
    std::string playerId;
    /// "open" or "closed".
    std::string pile;
    /// Known for the player's own picks.
    rules::CardId card;
    /// The top of the open pile after the pick.
    rules::CardId openCard;
    std::string note;
    bool isPickCardRequestSent = false;

    bool isFromOpenPile() const { return pile == "open"; }
};

/// The last discard.
struct DiscardCardVO {
    std::string playerId;
    rules::CardId card;
    std::string note;
};

/// The last drop.
struct DropVO {
    std::string playerId;
    int accountId = 0;
    int points = 0;
};

/// Who placed the last show; empty once the next deck is cut.
struct ShowVO {
    std::string playerId;
};

/// The server's verdict on the last declaration.
struct MeldVO {
    std::string playerId;
    bool valid = false;
    /// "wrong_show" or empty.
    std::string showResult;
    /// The card that was shown, which returns to the open pile after a wrong show.
    rules::CardId card;
};

} // namespace rummy::model
