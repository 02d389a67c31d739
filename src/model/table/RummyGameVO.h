#pragma once

#include "core/Json.h"
#include "model/session/SocketErrorVO.h"
#include "model/table/DiscardSummaryVO.h"
#include "model/table/PlayRecords.h"
#include "model/table/ScoreRecords.h"
#include "model/table/SeatRecords.h"
#include "model/table/TableConfigVO.h"

#include <string>
#include <vector>

namespace rummy::model {

/// The server's view of one table: a record for each class of table message.
struct RummyGameVO {
    TableConfigVO tableConfigVO;
    VersionVO versionVO;
    RoundVO roundVO;
    GameIdVO gameIdVO;
    StateVO stateVO;
    /// True only while a "state_extended" message is the latest one.
    bool extendedTime = false;

    SeatsVO seatsVO;
    GameInfoVO gameInfoVO;
    DealerVO dealerVO;
    StandVO standVO;
    RejoinVO rejoinVO;
    AutoPlayVO autoPlayVO;
    ChatMessageVO chatMessageVO;

    TossCardsVO tossCardsVO;
    DeckCutVO deckCutVO;
    HandVO handVO;
    /// The length of the last "hand" message's flat list: 13, or 14 after a pick.
    int handCardsCount = 0;
    JokerVO jokerVO;
    OpenCardVO openCard;

    TurnVO turnVO;
    PickCardVO pickCardVO;
    DiscardCardVO discardCardVO;
    DiscardSummaryVO discardSummaryVO;
    DropVO dropVO;
    ShowVO showVO;
    MeldVO meldVO;

    PotVO potVO;
    ScoreVO scoreVO;
    ScoreboardVO scoreboardVO;
    WinnersVO winnersVO;

    /// The amount map of the last "amount_info", which a drop and go carries to the next table.
    core::Json dropAndGoRefundData = core::Json::object();
    SocketErrorVO socketErrorVO;
};

/// A table's game record, with who was seated when it last heard.
struct RummyRoundVO {
    RummyGameVO rummyGameVO;
    /// The aliases of the last "seats" message, in server seat order.
    std::vector<std::string> allPlayers;
};

} // namespace rummy::model
