#pragma once

#include "model/events/Requests.h"
#include "services/requestors/APIRequestor.h"

// The calls of the tournament service, which always go to its live address.
namespace rummy::services {

/// Enters a round or withdraws from it. Each request is answered by one reply record with that request's ids:
/// "TourneyRegister" or "TourneyUnRegister", followed by "Success", "Fail" or "Error".
class TourneyRegisterRequestor : public APIRequestor {
public:
    void sendRegisterTourneyRequest(const model::TourneyRegistration& request);

private:
    PendingInvokation registrationAnswers(const model::TourneyRegistration& request);
    PendingInvokation unregistrationAnswers(const model::TourneyRegistration& request);
};

/// Answers with `TOURNEYREJOIN` or `TOURNEYREJOINFAIL` of `TourneyDataEvent`; a transport failure raises
/// nothing.
class RejoinTournamentAPIRequestor : public platform::EventDispatcher {
public:
    void rejoin(const model::TourneyRound& round, const std::string& serverId);
};

/// Answers with `ON_TOURNEY_LEAVE_CONFIRM` or `ON_FAIL` of `TourneyDataEvent`; a transport failure raises
/// nothing.
class LeaveTournamentAPIRequestor : public platform::EventDispatcher {
public:
    void leaveTournament(const model::TourneyRound& round, const std::string& serverId);
};

} // namespace rummy::services
