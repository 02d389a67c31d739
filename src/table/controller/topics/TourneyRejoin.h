#pragma once

#include "model/events/TourneyDataEvent.h"
#include "services/requestors/TournamentRequestors.h"
#include "table/controller/TableTopic.h"

namespace rummy::table {

/// Offers a player who has run out of tournament chips to come back in, and tells them how it went.
class TourneyRejoin : public TableTopic {
public:
    explicit TourneyRejoin(TableParts& parts);

    /// Not to a player who has once said no at this table.
    void offer();

private:
    void checkPrice(const std::string& question);
    void rejoinTourneyRequest();
    void onRejoined();
    void onRejoinFailed(const model::TourneyFault& fault);

    platform::Owned<services::RejoinTournamentAPIRequestor> _rejoinTourneyRequestor;
    bool _isPlayerRejectedTourneyRejoin = false;
    platform::Slot _priceWatch;
};

} // namespace rummy::table
