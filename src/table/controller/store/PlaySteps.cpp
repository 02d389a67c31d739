/*
 * Writes the messages of a running game into the record, one function for each kind. Most steps
 * just replace their own part, but some depend on each other. Whether the player holds a picked
 * card is raised by their own pick, lowered by their own discard and worked out anew from each
 * complete hand. The round and game ids kept here also serve the configuration step.
 */
#include "table/controller/store/PlaySteps.h"

#include "core/GameProps.h"
#include "table/TableContext.h"
#include "table/controller/store/WireValues.h"

#include <fmt/format.h>

namespace rummy::table {

using namespace core;
using model::RummyGameVO;

void storeVersionData(RummyGameVO& game, const Json& data) {
    game.versionVO.version = textAt(data, "version");
}

// An empty id or "0" names no round and leaves the known one in place. With "77" stored, another
// "77" is a repeat, "78" replaces it, and "0" is no repeat but keeps "77".
void storeRoundIdData(RummyGameVO& game, const Json& data) {
    const auto roundId = textAt(data, "round_id");
    const bool isNamed = !roundId.empty() && roundId != "0";
    // Compared before the new id is stored; afterwards the two would always match.
    game.roundVO.isRepeat = isNamed && roundId == game.roundVO.roundId;
    if (isNamed)
        game.roundVO.roundId = roundId;
    // Set for repeats and unnamed rounds as well, until storeGameIdData() writes the id again.
    game.gameIdVO.gameId = "1";
}

// The numeric id is written only once a configuration has supplied a table id; until then
// storeTableConfig() will derive it from the text. Before the start the text is held at "0",
// whatever id the message carries.
void storeGameIdData(RummyGameVO& game, const Json& data) {
    if (!game.tableConfigVO.id.empty())
        game.gameInfoVO.gameId = intAt(data, "game_id");
    game.gameIdVO.gameId = game.stateVO.isBeforeStart() ? "0" : textAt(data, "game_id");
}

// The arrival alone counts; the data is not read.
void storeExtendedStateData(RummyGameVO& game, const Json&) {
    game.extendedTime = true;
}

void storeStandTableData(RummyGameVO& game, const Json& data) {
    game.standVO.playerID = textAt(data, "player_id");
    logTable("QVGameMessageHandler :: storeStandTableData = " + toText(data));
}

void storeAutoPlayData(RummyGameVO& game, const Json& data) {
    game.autoPlayVO = {.playerId = textAt(data, "player_id"), .isAutoPlay = flagAt(data, "auto_play")};
    logTable(fmt::format("Incoming Autoplay message for Player : {} data.auto_play : {} round id: {} : {}",
                         game.autoPlayVO.playerId, game.autoPlayVO.isAutoPlay, game.roundVO.roundId,
                         game.gameIdVO.gameId));
}

void storeChatData(RummyGameVO& game, const Json& data) {
    game.chatMessageVO = {.playerId = textAt(data, "player_id"), .message = textAt(data, "message")};
}

void storeTossData(RummyGameVO& game, const Json& data) {
    auto& tossCards = game.tossCardsVO.tossCards;
    for (const Json& cardOfPlayer : data) {
        if (!cardOfPlayer.is_object())
            continue;
        // Cleared only when there is an object to read, so a message without one leaves the
        // earlier toss cards standing.
        tossCards.clear();
        for (const auto& [alias, card] : members(cardOfPlayer))
            tossCards.push_back({alias, toText(card)});
    }
    logTable("Incoming Toss message");
}

void storeCutData(RummyGameVO& game, const Json& data) {
    game.deckCutVO.cardIndex = intAt(data, "card_index");
    // A cut begins a new deal, so the show of the game before must not linger.
    game.showVO = {};
    logTable("Incoming Cut message");
}

void storeHandData(RummyGameVO& game, const Json& data) {
    const Json& cards = member(data, "hand");
    auto groups = toCardGroups(member(data, "meld_groups"));
    // Without groups from the server, the whole hand becomes one group. It then counts as
    // ungrouped, since isCardsGrouped needs at least two.
    if (!hasValue(data, "meld_groups") && !elements(cards).empty())
        groups.push_back(toCards(cards));
    // The serial grows with each hand message, so two equal hands can still be told apart. The new
    // value is built from the old one before the assignment replaces it.
    game.handVO = {.cards = groups, .isCardsGrouped = groups.size() > 1, .serial = game.handVO.serial + 1};

    // By now the groups and the serial are renewed; without a hand, the card count and the picked
    // state stay as they were.
    if (!cards.is_array()) {
        logTable("Exception log at QVGameMessageHandler :: storeHandData = missing hand");
        return;
    }
    game.handCardsCount = static_cast<int>(cards.size());
    // One card more than a full hand means that the player has picked but not yet discarded. This
    // restores the state when a hand arrives in mid-turn without its pick message.
    game.turnVO.isCardPicked = game.handCardsCount == GameProps::HAND_CARDS_NUMBER + 1;
    logTable("Incoming Hand message  round id: " + game.roundVO.roundId +
             " gameId : " + game.gameIdVO.gameId);
}

void storeJokerData(RummyGameVO& game, const Json& data) {
    const rules::CardId cutJoker = textAt(data, "open_joker");
    // The one card that was cut fills both members; the list of jokers comes separately.
    game.jokerVO = {.openJoker = cutJoker, .jokerCard = cutJoker, .jokers = toCards(member(data, "jokers"))};
}

void storeOpenCardData(RummyGameVO& game, const Json& data) {
    game.openCard.card = textAt(data, "open_card");
}

void storeTurnData(RummyGameVO& game, const Json& data) {
    auto& turn = game.turnVO;
    turn.playerId = textAt(data, "player_id");
    // The server's word on the turn's player. It is separate from isCardPicked, which this step
    // leaves alone.
    turn.hasPickedCard = flagAt(data, "has_picked_card");
    turn.firstPick = flagAt(data, "first_pick");
    if (isOwn(turn.playerId))
        logTable("On My Turn : " + turn.playerId);
}

void storePickData(RummyGameVO& game, const Json& data) {
    auto& pick = game.pickCardVO;
    pick.playerId = textAt(data, "player_id");
    pick.pile = textAt(data, "pile");
    pick.card = textAt(data, "card");
    pick.openCard = textAt(data, "open_card");
    pick.note = textAt(data, "note");
    // An opponent's pick is recorded too, but must not make the player's own hand look as if it
    // had an extra card.
    if (isOwn(pick.playerId)) {
        game.turnVO.isCardPicked = true;
        logTable("Incoming pick message :: " + pick.card.text());
    }
}

void storeDiscardData(RummyGameVO& game, const Json& data) {
    auto& discard = game.discardCardVO;
    discard = {
        .playerId = textAt(data, "player_id"), .card = textAt(data, "card"), .note = textAt(data, "note")};
    // The counterpart of the pick: once the flag is down, the screen stops calling pickApproved().
    if (isOwn(discard.playerId)) {
        game.turnVO.isCardPicked = false;
        logTable("Incoming discard message " + discard.card.text());
    }
}

void storeDiscardCardsData(RummyGameVO& game, const Json& data) {
    for (const auto& [alias, discards] : members(member(data, "discarded_cards"))) {
        std::vector<model::DiscardSummaryVO::Entry> entries;
        // Each discard is read by position: ["a", "b"] becomes the entry (a, b).
        for (const Json& discard : elements(discards))
            entries.emplace_back(toText(element(discard, 0)), toText(element(discard, 1)));
        game.discardSummaryVO.setUnfinishedData(alias, entries);
    }
}

void storeDropData(RummyGameVO& game, const Json& data) {
    game.dropVO = {.playerId = textAt(data, "player_id"),
                   .accountId = intAt(data, "account_id"),
                   .points = intAt(data, "points")};
    // An opponent's drop is kept in dropVO, but their seat is not changed here.
    if (!isOwn(game.dropVO.playerId)) {
        logTable("Incoming opponent Drop message");
        return;
    }
    // The player may have no seat in the record, in which case there is no state to change.
    if (auto* seat = game.seatsVO.find(game.dropVO.playerId))
        seat->state = rules::RummyEnums::PLAYERSTATE_DROPPED;
    logTable("Incoming Drop message");
}

void storeShowData(RummyGameVO& game, const Json& data) {
    // Sets just the player; storeCutData() is what resets the whole show.
    game.showVO.playerId = textAt(data, "player_id");
    logTable("Show Request Confirmed : " + game.showVO.playerId);
}

void storeMeldData(RummyGameVO& game, const Json& data) {
    game.meldVO = {.playerId = textAt(data, "player_id"),
                   .valid = flagAt(data, "valid"),
                   .showResult = textAt(data, "show_result"),
                   .card = textAt(data, "card")};
    logTable("Cards Meld Confirmed from : " + game.meldVO.playerId);
}

} // namespace rummy::table
