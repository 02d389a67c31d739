#pragma once

#include "core/Json.h"
#include "model/table/RummyGameVO.h"
#include "platform/EventDispatcher.h"
#include "table/controller/store/SeatKeeper.h"

#include <map>
#include <string>

namespace rummy::table {

/// A table's message store: writes each server message into the round record, then announces its class with
/// `AppGameEvent::HANDLE_GAME_SOCKET_MESSAGE`.
///
/// Messages that describe the game can arrive before the configuration that gives them meaning, at the start
/// and after every reconnect. The latest of each class is held until then, and replayed in a fixed order.
class QVGameMessageHandler : public platform::EventDispatcher {
public:
    /// The communicator raises the table events of `AppHandlerEvent`. The record must outlive the store.
    QVGameMessageHandler(platform::EventDispatcher& communicator, model::RummyRoundVO& round);

    /// To be called when the player leaves: the "seats" that removes them must not seat them again.
    void cancelNextRound() { game().gameInfoVO.playingNextRound = false; }

private:
    model::RummyGameVO& game() { return _round.rummyGameVO; }

    void onGameSocketServerMessage(const core::Json& message);
    void onGameSocketServerError(const std::string& text);
    /// Answers whether the message is to be announced.
    bool storeOrHold(const std::string& messageClass, const core::Json& data);
    bool storeConfigData(const core::Json& data);
    void replayHeldMessages();
    void store(std::string_view messageClass, const core::Json& data);
    void storeSeatsData(const core::Json& data);

    model::RummyRoundVO& _round;
    SeatKeeper _seats;
    bool _isTableConfigAvailable = false;
    std::map<std::string, core::Json> _heldMessages;
    /// A sit for the next round that the server has not answered yet, with the seats or with an error.
    bool _isSitOnItsWay = false;
};

} // namespace rummy::table
