#pragma once

#include "core/JsonFwd.h"
#include "model/lobby/TourneyRound.h"
#include "platform/Object.h"

namespace rummy::app {

/// Keeps the application model's tournament rows, the player's registrations and the server's clock.
class TourneyRows : public platform::Object {
public:
    /// Each takes the data of its lobby message, and passes over a round that has no row.
    void storeTourneyFullData(const core::Json& data);
    void storeTourneyDeltaData(const core::Json& data);
    static void storeTourneyStateData(const core::Json& data);
    static void storeTourneyLevelChange(const core::Json& data);
    static void storeTourneyPlayerState(const core::Json& data);
    static void storeTourneyRankData(const core::Json& data);
    /// Files where to connect for the table that the player has been given.
    static void storeTourneyGameOpenData(const core::Json& data);

    /// The server has accepted a registration or a withdrawal.
    static void storeRegistration(const model::TourneyRound& round, bool isRegistered);
    /// For when another account logs in.
    static void forgetRegistrations();

private:
    void updateServerTime(const core::Json& data);

    bool _isTourneyFullSummaryAvailable = false;
    platform::Slot _serverClock;
};

} // namespace rummy::app
