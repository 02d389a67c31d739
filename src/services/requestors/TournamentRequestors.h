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

/// A call that a tournament table makes for its player.
class TourneyTableRequestor : public platform::EventDispatcher {
public:
    /// Until the call has been answered, or has failed in transport.
    bool isPending() const { return _isPending; }

protected:
    void call(std::string_view method, const model::TourneyRound& round, const std::string& serverId,
              const platform::Event<>& success, std::function<void(const core::Json& fault)> onFault,
              std::function<void()> onTransportFailure = {});

private:
    bool _isPending = false;
};

/// Answers with `TOURNEYREJOIN` or `TOURNEYREJOINFAIL` of `TourneyDataEvent`; a transport failure raises
/// nothing.
class RejoinTournamentAPIRequestor : public TourneyTableRequestor {
public:
    void rejoin(const model::TourneyRound& round, const std::string& serverId);
};

/// Answers with `ON_TOURNEY_LEAVE_CONFIRM` or `ON_FAIL` of `TourneyDataEvent`, a transport failure included.
class LeaveTournamentAPIRequestor : public TourneyTableRequestor {
public:
    void leaveTournament(const model::TourneyRound& round, const std::string& serverId);
    /// The same call, which lasts as long as that owner and raises nothing. A refusal or a transport failure
    /// is told to `onFailure` with the words to show, when it is given.
    static void leaveUnheard(platform::Object& owner, const model::TourneyRound& round,
                             const std::string& serverId,
                             std::function<void(const std::string& failure)> onFailure = {});
};

} // namespace rummy::services
