#pragma once

#include "model/table/RummyGameVO.h"

#include <optional>
#include <string>
#include <vector>

namespace rummy::table {

/// Keeps a table's seat list, and the dealer's seat with it, in the order in which the player sees them.
class SeatKeeper {
public:
    explicit SeatKeeper(model::RummyRoundVO& round) : _round(round), _game(round.rummyGameVO) {}

    /// Stores the list of a "seats" message, and answers who has left since the one before.
    std::vector<std::string> storeSeats(const core::Json& entries);
    /// A points table turns its seats between games, so the state is this class's business too.
    void storeStateData(const core::Json& data);
    void storeDealerData(const core::Json& data);

private:
    std::size_t seatLimit() const;
    model::SeatDetailVO readSeat(const core::Json& entry, int serverSeat);
    void countPlayer(const model::SeatDetailVO& seat);
    bool mayTurnSeats() const;
    void reArrangeSeats();
    void correctDealerPosition();
    std::vector<std::string> checkUserLeft(std::vector<std::string> players);

    model::RummyRoundVO& _round;
    model::RummyGameVO& _game;
    /// The dealer's server seat, once the server has named one.
    std::optional<int> _dealerPosition;
};

} // namespace rummy::table
