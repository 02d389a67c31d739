/*
 * Writes table messages in the server's form from short arguments and dispatches them on the
 * connection, where the store picks them up and fills the model. The helpers that set up
 * configuration, state, seats, hand and joker end in send, which adds the class and the table id.
 */
#include "table/ScriptedTable.h"

#include "core/Text.h"
#include "model/QVAppModel.h"
#include "model/events/AppHandlerEvent.h"

namespace rummy::test {

using core::Json;
using rules::Suit;

// The id has to agree with the one in configData, as send stamps messages with the id the model
// holds at that moment.
ScriptedTable::ScriptedTable() {
    model::QVAppModel::setAlias(ME);
    model.tableID = "77";
}

void ScriptedTable::send(const std::string& messageClass, const Json& data) {
    connection.dispatch(model::AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_MESSAGE,
                        {{"class", messageClass}, {"data", data}, {"tableId", model.tableID}});
}

void ScriptedTable::sendError(const std::string& text) {
    connection.dispatch(model::AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_ERROR, text);
}

Json ScriptedTable::configData(const std::string& type, int seatCount) {
    auto config = Json::parse(R"({
        "tournament_id": 2, "buyin_types": ["Chips"], "rejoin_types": ["Chips"],
        "amount_per_point": {"Chips": 1}, "initial_wager_amount": {"Chips": 100},
        "minimum_lock_amount": {"Chips": 80}, "maximum_lock_amount": {"Chips": 800},
        "should_allow_drop": true, "wait_time_on_maximum_player_join": 5, "initial_player_points": 0,
        "joker_type": "normal", "no_of_packs": 2})");
    config["type"] = type;
    config["maximum_number_of_players"] = seatCount;
    return {{"id", "77"}, {"config", config}};
}

void ScriptedTable::configure(const std::string& type, int seatCount) {
    send("table_config", configData(type, seatCount));
}

void ScriptedTable::state(const std::string& name, double remainingTime) {
    send("state", {{"state", name}, {"remaining_time", remainingTime}});
}

void ScriptedTable::seats(const std::vector<std::string>& players) {
    Json list = Json::array();
    for (const auto& player : players) {
        const auto words = core::split(player, ':');
        const Json seat{{"id", words.front()},
                        {"state", words.size() > 1 ? words[1] : "playing"},
                        {"locked_amount", {{"Chips", 400}}},
                        {"details", {{"account_id", 100 + list.size()}}}};
        // A free seat goes in as null to hold its place: with "asha", "", "ravi" the last is seat
        // 2 and gets account 102.
        list.push_back(player.empty() ? Json() : seat);
    }
    send("seats", {{"seats", list}});
}

void ScriptedTable::hand(std::string_view handText) {
    const auto groups = rules::fromHandText(handText);
    // The flat list is sent in either case: "h2,h3&c9" gives the hand h2, h3, c9 and the two
    // groups besides.
    Json data{{"hand", rules::flatten(groups)}};
    if (groups.size() > 1)
        data["meld_groups"] = groups;
    send("hand", data);
}

// The cut card's rank is wild in four suits, so h7 gives c7, d7, h7 and s7. A card without a rank
// makes the aces wild.
void ScriptedTable::joker(const rules::CardId& cutJoker) {
    rules::CardGroup wild;
    for (const Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades})
        wild.emplace_back(suit, cutJoker.rank().value_or(rules::ACE));
    send("joker", {{"open_joker", cutJoker}, {"jokers", wild}});
}

} // namespace rummy::test
