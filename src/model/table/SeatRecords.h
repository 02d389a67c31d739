#pragma once

#include "model/table/AmountVO.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummy::model {

/// The places at which a table draws seats: 0 at the bottom, 1 to 5 along the top from the right.
inline constexpr int CLIENT_SEAT_COUNT = 6;
/// The place facing the bottom one, where a two-seat table draws its second seat.
inline constexpr int OPPOSITE_CLIENT_SEAT = 3;
/// No place: the dealer's, when they hold no seat.
inline constexpr int NO_SEAT = -1;

/// One occupied seat.
struct SeatDetailVO {
    /// The player's alias.
    std::string id;
    /// One of the player states of `RummyEnums`.
    std::string state;
    int serverSeatNumber = 0;
    int clientSeatNumber = 0;
    /// What the player has brought to the table.
    AmountVO lockedAmount;
    std::string accountId;
    std::string gender;
    std::string avatar;
    std::string locale;
    std::string currency;
    bool autoPlay = false;
    bool chatEnabled = false;
    bool leaveAfterRound = false;

    /// Whether the player has left the current game by a drop or a wrong show.
    bool isOutOfGame() const;
};

using SeatList = std::vector<std::optional<SeatDetailVO>>;

/// A table's seats in display order, an active player's own first; none marks a free seat.
struct SeatsVO {
    SeatList seats;

    /// The seat of that player, or null.
    const SeatDetailVO* find(std::string_view playerId) const;
    SeatDetailVO* find(std::string_view playerId);
};

/// The player's standing at the table, derived from the seats and renewed by each configuration.
struct GameInfoVO {
    /// The player holds a seat that is neither reserved nor spectating.
    bool isPlayerActive = false;
    /// Some seat, anyone's, is reserved.
    bool isPlayerReserved = false;
    /// The state of the player's seat when they were last active.
    std::string playerState;
    int playersInGame = 0;
    /// The player chose to play the next round, at the server seat `nextRoundSeat`.
    bool playingNextRound = false;
    int nextRoundSeat = 0;
    int gameId = 0;
    int roundId = 0;
    /// Picture names by alias.
    std::map<std::string, std::string> avatarInfo;
};

/// Who deals and who cuts.
struct DealerVO {
    /// The dealer's client seat, or `NO_SEAT`, as before the server has named one.
    int seatId = NO_SEAT;
    /// The dealer's client seat at the time of the cut.
    int cutSeatId = 0;
    /// Empty when nobody cuts.
    std::string cutPlayerId;
};

/// The player who stood up last.
struct StandVO {
    std::string playerID;
};

/// The player who rejoined last.
struct RejoinVO {
    std::string playerID;
};

/// The last player for whom the server began or ceased to play.
struct AutoPlayVO {
    std::string playerId;
    bool isAutoPlay = false;
};

/// The last chat line; the table shows none.
struct ChatMessageVO {
    std::string playerId;
    std::string message;
};

} // namespace rummy::model
