#pragma once

#include "model/GameMessageModel.h"
#include "table/controller/QVGameMessageHandler.h"

namespace rummy::test {

/// A table model that a test fills as a server would, through the real message store. The player is "asha".
class ScriptedTable {
public:
    static constexpr const char* ME = "asha";

    ScriptedTable();

    void send(const std::string& messageClass, const core::Json& data = core::Json::object());
    void sendError(const std::string& text);

    /// The data of a whole configuration of table "77", for a test to change before it sends it.
    static core::Json configData(const std::string& type = "101", int seatCount = 6);
    void configure(const std::string& type = "101", int seatCount = 6);
    void state(const std::string& name, double remainingTime = 30);
    /// By server seat: "" is free, "ravi" is playing, and "ravi:dropped" is in that state.
    void seats(const std::vector<std::string>& players);
    /// Written as "h2,h3&c9"; a hand of one group goes without `meld_groups`.
    void hand(std::string_view handText);
    void joker(const rules::CardId& cutJoker);

    model::GameMessageModel model;
    model::RummyGameVO& game = model.game();
    platform::EventDispatcher connection;
    table::QVGameMessageHandler store{connection, model.rummyRoundVO};
};

} // namespace rummy::test
