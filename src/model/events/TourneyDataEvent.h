#pragma once

#include "model/events/EventBase.h"

#include <string>

namespace rummy::model {

/// Why the tournament service refused a call.
struct TourneyFault {
    std::string mess;
    /// The fault's `string_code`; empty when it has none.
    std::string errorCode;
};

/// The answers to a rejoin or leave call, for the tournament table that made it.
struct TourneyDataEvent {
    static constexpr Event<> TOURNEYREJOIN{"onTourneyRejoin"};
    static constexpr Event<TourneyFault> TOURNEYREJOINFAIL{"onTourneyRejoinFail"};
    static constexpr Event<> ON_TOURNEY_LEAVE_CONFIRM{"OnTourneyLeaveConfirm"};
    static constexpr Event<TourneyFault> ON_FAIL{"onFail"};
};

} // namespace rummy::model
