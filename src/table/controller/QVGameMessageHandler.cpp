/*
 * Stores each server message in the game record first and then announces its class, so that
 * listeners read data that is already up to date. Until a table configuration has been stored, the
 * gated classes are held, one message per class, and `storeConfigData` replays them in a fixed
 * order once it succeeds. A "connected" message closes that gate again. The handler also asks for
 * the player's next seat when a seat list lacks them, with `_isSitOnItsWay` keeping it to one open
 * request.
 */
#include "table/controller/QVGameMessageHandler.h"

#include "model/events/AppGameEvent.h"
#include "model/events/AppHandlerEvent.h"
#include "table/TableContext.h"
#include "table/controller/store/ConfigStep.h"
#include "table/controller/store/PlaySteps.h"
#include "table/controller/store/ResultSteps.h"

#include <algorithm>
#include <array>

namespace rummy::table {
namespace {

using core::Json;
using model::AppGameEvent;
using model::AppHandlerEvent;

/// The classes that wait for the configuration, in the order of their replay: each may read what the ones
/// before it stored.
constexpr auto GATED_CLASSES = std::to_array<std::string_view>(
    {"seats", "state", "game_id", "pot", "state_extended", "toss", "dealer", "joker", "open_card", "hand",
     "discard", "turn", "score", "winners", "pick", "discarded_cards", "drop", "show", "meld"});

using Step = void (*)(model::RummyGameVO&, const Json&);

/// The steps that need nothing but the game record.
const std::map<std::string_view, Step> RECORD_STEPS{
    {"amount_info", storeAmountInfoData},
    {"auto_play", storeAutoPlayData},
    {"chat", storeChatData},
    {"cut", storeCutData},
    {"discard", storeDiscardData},
    {"discarded_cards", storeDiscardCardsData},
    {"drop", storeDropData},
    {"game_id", storeGameIdData},
    {"hand", storeHandData},
    {"joker", storeJokerData},
    {"meld", storeMeldData},
    {"open_card", storeOpenCardData},
    {"pick", storePickData},
    {"pot", storePotData},
    {"rejoin", storeRejoinData},
    {"round_id", storeRoundIdData},
    {"score", storeScoreData},
    {"show", storeShowData},
    {"split", storeSplitData},
    {"stand", storeStandTableData},
    {"state_extended", storeExtendedStateData},
    {"toss", storeTossData},
    {"turn", storeTurnData},
    {"version", storeVersionData},
    {"winners", storeWinnersData},
};

bool isGated(std::string_view messageClass) {
    return std::ranges::find(GATED_CLASSES, messageClass) != GATED_CLASSES.end();
}

/// Whether the server's own list seats the player for the game, wherever the client has room for them.
bool holdsPlayer(const Json& seats) {
    return std::ranges::any_of(seats, [](const Json& seat) {
        const std::string state = core::textAt(seat, "state");
        return isOwn(core::textAt(seat, "id")) && state != rules::RummyEnums::PLAYERSTATE_RESERVED &&
               state != rules::RummyEnums::PLAYERSTATE_SPECTATING;
    });
}

} // namespace

QVGameMessageHandler::QVGameMessageHandler(platform::EventDispatcher& communicator,
                                           model::RummyRoundVO& round)
    : _round(round), _seats(round) {
    listen(communicator, AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_MESSAGE,
           [this](const Json& message) { onGameSocketServerMessage(message); });
    listen(communicator, AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_ERROR,
           [this](const std::string& text) { onGameSocketServerError(text); });
    listen(communicator, AppHandlerEvent::HANDLE_GAMESERVER_RECONNECT,
           [this] { dispatch(AppGameEvent::HANDLE_GAMESOCKET_RECONNECT); });
}

void QVGameMessageHandler::onGameSocketServerMessage(const Json& message) {
    // Cleared before the message is stored, so that a value set while storing it would survive.
    game().extendedTime = false;
    const auto messageClass = core::textAt(message, "class");
    if (!storeOrHold(messageClass, core::member(message, "data"))) {
        logTable("skipped msgName due to table config not available = :" + messageClass);
        return;
    }
    if (messageClass == "auto_play" && !_isTableConfigAvailable)
        logTable("Exception :: isTableConfigAvailable: false for message :auto_play");
    // Storing can dispatch events itself, as "seats" and "table_config" do, and a listener may
    // have closed the table by now.
    if (isAlive())
        dispatch(AppGameEvent::HANDLE_GAME_SOCKET_MESSAGE, messageClass);
}

void QVGameMessageHandler::onGameSocketServerError(const std::string& text) {
    // A request that was open counts as over, so the next seat list without the player may ask
    // again.
    _isSitOnItsWay = false;
    game().socketErrorVO = model::SocketErrorVO::fromText(text);
    dispatch(AppGameEvent::HANDLE_GAMESOCKET_ERROR);
}

bool QVGameMessageHandler::storeOrHold(const std::string& messageClass, const Json& data) {
    if (messageClass == "table_config")
        return storeConfigData(data);
    // A score message without its value is dropped, not held: the stored score stays, and no
    // listener hears of it.
    if (messageClass == "score" && !core::hasValue(data, "score"))
        return false;
    if (_isTableConfigAvailable || !isGated(messageClass)) {
        store(messageClass, data);
        return true;
    }
    if (messageClass == "discard")
        logTable("Incoming discard message skipped due to table config null " + core::textAt(data, "card"));
    // A later message of the same class replaces the held one: of two "turn" messages that come
    // before the configuration, only the second is replayed.
    _heldMessages[messageClass] = data;
    return false;
}

bool QVGameMessageHandler::storeConfigData(const Json& data) {
    if (storeTableConfig(game(), data)) {
        // Set before the replay, so that a message arriving during it is stored directly. The
        // replayed classes are announced before "table_config" itself, which the caller dispatches
        // after this returns.
        _isTableConfigAvailable = true;
        replayHeldMessages();
    }
    // A configuration that cannot be stored still counts as available when an earlier one was, and
    // is then announced as usual.
    return _isTableConfigAvailable;
}

void QVGameMessageHandler::replayHeldMessages() {
    std::string replayed;
    // Walks the list and not the held messages, since the order of arrival is not kept.
    for (const auto messageClass : GATED_CLASSES) {
        // A reaction to the message before may have closed the table.
        if (!isAlive())
            return;
        // Taking the entry out before storing it means that no reaction can replay it a second
        // time, while the handle keeps its key and data alive for the dispatch.
        if (const auto held = _heldMessages.extract(std::string(messageClass))) {
            store(messageClass, held.mapped());
            dispatch(AppGameEvent::HANDLE_GAME_SOCKET_MESSAGE, held.key());
            replayed += held.key() + '~';
        }
    }
    if (!replayed.empty())
        logTable("ProcessedQueueData list after table config === " + replayed);
}

// A class that matches nothing here changes no record, yet the caller still announces it.
void QVGameMessageHandler::store(std::string_view messageClass, const Json& data) {
    if (const auto step = RECORD_STEPS.find(messageClass); step != RECORD_STEPS.end()) {
        step->second(game(), data);
    } else if (messageClass == "seats") {
        storeSeatsData(data);
    } else if (messageClass == "state") {
        _seats.storeStateData(data);
    } else if (messageClass == "dealer") {
        _seats.storeDealerData(data);
    } else if (messageClass == "connected") {
        // Nothing that was on its way over the connection before will be answered.
        _isSitOnItsWay = false;
        // Gated messages are held again until the new connection brings its own configuration.
        _isTableConfigAvailable = false;
        game().jokerVO.jokerCard = {};
    }
}

void QVGameMessageHandler::storeSeatsData(const Json& data) {
    const Json& seats = core::member(data, "seats");
    if (!seats.is_array()) {
        logTable("Exception at storeSeatsData :: QVGameMessageHandler : strDebugMessage ==no seat list");
        return;
    }
    const auto playersLeft = _seats.storeSeats(seats);
    const auto& info = game().gameInfoVO;
    // A server that seats the player where the client has no place for them, as after a configuration
    // damaged on the way, answers every sit with these same seats.
    const bool isHeld = holdsPlayer(seats);
    // Being seated settles an open request; a list without the player leaves the flag alone.
    _isSitOnItsWay &= !isHeld;
    // The exchange stands last so that the flag is set only when a request really goes out. The
    // first list without the player finds it false and asks; the same list again finds it true and
    // stays silent, until a seat, an error or a new connection clears it.
    if (!info.isPlayerActive && info.playingNextRound && !isHeld && !std::exchange(_isSitOnItsWay, true))
        dispatch(AppGameEvent::SIT_MESSAGE, info.nextRoundSeat);
    if (!playersLeft.empty())
        dispatch(AppGameEvent::HANDLE_PLAYER_LEFT, playersLeft);
}

} // namespace rummy::table
