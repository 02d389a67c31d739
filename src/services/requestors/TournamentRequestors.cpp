/*
 * Makes the tournament calls: entering a round, withdrawing, rejoining and leaving. They go
 * through `callTournament`, which builds the address and the parameters, while each caller
 * supplies the handlers. Register and unregister answer with reply records that copy data from the
 * request, so overlapping answers can be told apart. Rejoin and leave raise tournament events and
 * share a pending flag, which is cleared before a listener hears the outcome. Faults pass through
 * `codeOf` and `textOf`, which accept both an error object and a plain text.
 */
#include "services/requestors/TournamentRequestors.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "model/QVAppModel.h"
#include "model/events/TourneyDataEvent.h"
#include "platform/net/Encoding.h"
#include "services/FailureTexts.h"
#include "services/Settings.h"

namespace rummy::services {

using core::Json;
using model::TourneyDataEvent;
using model::TourneyRegistration;
using model::TourneyRound;

namespace {

// Shared by the leave that raises events and the one that does not, so both make the same call.
constexpr std::string_view LEAVE_METHOD = "tournament.leave";

// The server id is part of the address, so a service is built for each call. It may end with this
// function, since the handlers travel with the request, which lasts no longer than the owner.
void callTournament(platform::Object& owner, std::string_view method, const TourneyRound& round,
                    const std::string& serverId, PendingInvokation pending) {
    const JSONRPCService service(liveAddress("PALOM.TABLE") +
                                 "?server_id=" + platform::escapeForAddress(serverId));
    // The ids are held as texts but sent as numbers: "4711" goes out as 4711.
    service.call(owner, method,
                 {loginSessionId(), core::parseNumber(round.tournamentId), core::parseNumber(round.roundId)},
                 std::move(pending));
}

// `JSONRPCService` hands over the whole error object just when its message is empty. So an error
// with an empty message and the code "X" under `data` gives "X" here, while one with the message
// "Full" arrives as that text and its code is not seen.
std::string codeOf(const Json& fault) {
    return core::textAt(core::member(fault, "data"), "string_code");
}

/// Something to show the player, whatever the fault carried.
std::string textOf(const Json& fault) {
    // An object has no message to show, so its code stands in. Without a code, the player gets the
    // general refusal text.
    const std::string text = fault.is_object() ? codeOf(fault) : core::toText(fault);
    return text.empty() ? REFUSED_WITHOUT_REASON : text;
}

Json recordOf(const TourneyRegistration& request, const std::string& message) {
    return {{"message", message}, {"tournamentId", request.tournamentId}, {"roundId", request.roundId}};
}

// The placeholder "xxxx" gives way to the display id, not to the id used in the call: with display
// id 512 the text reads "... unregistered from 512(ID)."
Json successRecord(const TourneyRegistration& request, const std::string& wording) {
    return recordOf(request, core::replaceAll(wording, "xxxx", request.tourneyDisplayID));
}

// Two refusals get friendlier words here. The request to verify email and mobile keeps the
// server's wording but gains the code "activation_required", so a listener can act on the code
// instead of comparing texts. The comparisons with `fault` match a plain text and are false for an
// error object.
Json registrationFaultRecord(const TourneyRegistration& request, const Json& fault) {
    std::string code = codeOf(fault);
    std::string message = fault.is_object() ? code : core::toText(fault);
    if (code == "ForNonDepositorsOnly" || code == "for_non_depositors_only")
        message = "Sorry! This tournament is only for free players. Please join premium player tourneys.";
    else if (fault == "Not enough account balance")
        message = "Oops, your account does not have enough balance. Shall I take you to cashier?";
    else if (fault == "Please verify your Email and Mobile to Join this tourney!")
        code = "activation_required";

    Json record = recordOf(request, message);
    // The member is left out when there is no code, so its presence alone tells that one is known.
    if (!code.empty())
        record["string_code"] = code;
    return record;
}

// The mark is kept twice, as a flag and as a text, and both must change together. A round that the
// app model does not hold is passed over.
void clearRegistrationMark(const TourneyRound& round) {
    if (const model::Row row = model::QVAppModel::getInstance().getTourneyObject(round.key())) {
        (*row)["registered"] = false;
        (*row)["registeredString"] = "false";
    }
}

} // namespace

void TourneyRegisterRequestor::sendRegisterTourneyRequest(const TourneyRegistration& request) {
    const TourneyRound round{request.tournamentId, request.roundId};
    // Whatever is not `Register` counts as a withdrawal.
    if (request.action == TourneyRegistration::Action::Register)
        callTournament(*this, "tournament.register", round, request.serverId, registrationAnswers(request));
    else
        callTournament(*this, "tournament.unregister", round, request.serverId,
                       unregistrationAnswers(request));
}

PendingInvokation TourneyRegisterRequestor::registrationAnswers(const TourneyRegistration& request) {
    const auto onResult = [this, request](const Json&) {
        reply("TourneyRegisterSuccess",
              successRecord(request, "Congratulations for registering to xxxx(ID). You have 1000 T. Chips"));
    };
    const auto onFault = [this, request](const Json& fault) {
        reply("TourneyRegisterFail", registrationFaultRecord(request, fault));
    };
    const auto onError = [this](const std::string&) {
        reply("TourneyRegisterError", {{"message", CONNECTION_PROBLEM}});
    };
    return {onResult, onFault, onError};
}

PendingInvokation TourneyRegisterRequestor::unregistrationAnswers(const TourneyRegistration& request) {
    const auto onResult = [this, request](const Json&) {
        // Cleared before the reply, so that a listener reading the round's row finds it already
        // unregistered.
        clearRegistrationMark({request.tournamentId, request.roundId});
        reply("TourneyUnRegisterSuccess",
              successRecord(request, "You have successfully unregistered from xxxx(ID)."));
    };
    const auto onFault = [this, request](const Json& fault) {
        reply("TourneyUnRegisterFail", recordOf(request, textOf(fault)));
    };
    const auto onError = [this, request](const std::string&) {
        reply("TourneyUnRegisterError", recordOf(request, CONNECTION_PROBLEM));
    };
    return {onResult, onFault, onError};
}

// Meant for one call at a time, because the first answer clears the flag. `onFault` must be set,
// as it is called without a test; `onTransportFailure` may be empty.
void TourneyTableRequestor::call(std::string_view method, const TourneyRound& round,
                                 const std::string& serverId, const platform::Event<>& success,
                                 std::function<void(const Json&)> onFault,
                                 std::function<void()> onTransportFailure) {
    // Wraps a handler so that the flag falls first. A listener may then start another call from
    // within the event; clearing the flag afterwards would wipe out the mark of that new call.
    const auto ending = [this](auto then) {
        return [this, then](const auto& answer) {
            _isPending = false;
            then(answer);
        };
    };
    _isPending = true;
    callTournament(*this, method, round, serverId,
                   {ending([this, success](const Json&) { dispatch(success); }), ending(std::move(onFault)),
                    [this, onTransportFailure](const std::string&) {
                        // Cleared even when nobody hears of the failure, or a rejoin that did not
                        // reach the server would stay pending.
                        _isPending = false;
                        if (onTransportFailure)
                            onTransportFailure();
                    }});
}

void RejoinTournamentAPIRequestor::rejoin(const TourneyRound& round, const std::string& serverId) {
    // The failure event carries the words to show and the code, which is empty when the server
    // sent a plain text.
    call("tournament.rejoin", round, serverId, TourneyDataEvent::TOURNEYREJOIN, [this](const Json& fault) {
        dispatch(TourneyDataEvent::TOURNEYREJOINFAIL, {textOf(fault), codeOf(fault)});
    });
}

void LeaveTournamentAPIRequestor::leaveTournament(const TourneyRound& round, const std::string& serverId) {
    call(
        LEAVE_METHOD, round, serverId, TourneyDataEvent::ON_TOURNEY_LEAVE_CONFIRM,
        [this](const Json& fault) {
            dispatch(TourneyDataEvent::ON_FAIL, {textOf(fault), codeOf(fault)});
        },
        [this] {
            dispatch(TourneyDataEvent::ON_FAIL, {CONNECTION_PROBLEM, ""});
        });
}

void LeaveTournamentAPIRequestor::leaveUnheard(platform::Object& owner, const TourneyRound& round,
                                               const std::string& serverId,
                                               std::function<void(const std::string& failure)> onFailure) {
    // No result handler is set, so success passes silently. The failure handlers stay empty
    // without `onFailure`, and `deliver` skips empty ones.
    PendingInvokation pending;
    if (onFailure) {
        pending.handleError = [onFailure](const Json& fault) { onFailure(textOf(fault)); };
        pending.otherErrors = [onFailure](const std::string&) { onFailure(CONNECTION_PROBLEM); };
    }
    callTournament(owner, LEAVE_METHOD, round, serverId, std::move(pending));
}

} // namespace rummy::services
